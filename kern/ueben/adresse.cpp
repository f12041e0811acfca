#include "ueben/adresse.h"

#include <algorithm>
#include <array>

#include "zufall/zufall.h"

namespace {

// The scheme, as any case of it, or none.
std::optional<std::size_t> LaengeDesSchemas(std::string_view text)
{
    for (const std::string_view schema : std::array<std::string_view, 2>{"http://", "https://"}) {
        if (text.size() < schema.size()) continue;
        const bool gleich = std::equal(schema.begin(), schema.end(), text.begin(), [](char a, char b) {
            return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
        });
        if (gleich) return schema.size();
    }
    return std::nullopt;
}

} // namespace

std::string Uebungsadresse(std::string_view seite, std::uint64_t saat)
{
    return std::string(seite.substr(0, seite.find('#'))) + "#saat=" + SaatText(saat);
}

std::optional<std::string> FehlerDerSeitenadresse(std::string_view text)
{
    const std::string beispiel = ", etwa https://schule.example/astorama/.";
    const bool druckbar = std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < '\x7f'; });
    // Neither a control character nor a long address is repeated in the message.
    if (text.size() > MaxSeitenadresse) {
        return "Die Adresse für --link ist " + std::to_string(text.size()) + " Zeichen lang, höchstens "
            + std::to_string(MaxSeitenadresse) + " passen in einen QR-Code, den ein Handy vom Papier liest.";
    }
    if (!druckbar) {
        return "Die Adresse für --link enthält Leerzeichen, Steuerzeichen oder Zeichen außerhalb von ASCII: "
               "erwartet eine Adresse, wie sie der Browser kopiert (ein Leerzeichen als %20, ein ä als %C3%A4)"
            + beispiel;
    }
    const std::optional<std::size_t> schema = LaengeDesSchemas(text);
    const std::string_view rest = schema ? text.substr(*schema) : std::string_view();
    if (!schema || rest.empty() || rest.find_first_of("/?#:@") == 0) {
        return "Ungültige Adresse „" + std::string(text)
            + "“ für --link: erwartet eine Adresse mit http:// oder "
              "https:// und einem Rechner"
            + beispiel;
    }
    return std::nullopt;
}
