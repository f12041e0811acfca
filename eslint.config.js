// ESLint for the page's module and its browser tests; `make lint` and the test js_lint run it.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["build*/", "node_modules/"] },
    js.configs.recommended,
    {
        files: ["web/**/*.js"],
        languageOptions: { sourceType: "module", globals: globals.browser },
    },
    // No function of the page over 60 lines, as the C++ keeps 40.
    {
        files: ["web/**/*.js"],
        rules: { "max-lines-per-function": ["error", { max: 60 }] },
    },
    // The browser tests run in node, and what they hand to the page runs in the browser.
    {
        files: ["tests/web/*.mjs"],
        languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
    },
    {
        files: ["eslint.config.js"],
        languageOptions: { sourceType: "module", globals: globals.node },
    },
];
