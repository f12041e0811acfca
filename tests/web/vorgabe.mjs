// The default tree as the page must show it, for every browser test that checks it.

export const VORGABE = "5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#";
export const VORGABE_MEMO = ["    9", "  8", "    7", "      6", "5", "    4", "  3", "      2", "    1"];

// In the box's own 193 × 145 pixels: each node's centre and row top, and the edges from the
// parent's bottom centre to the child's top centre.
export const VORGABE_KNOTEN = [
    ["5", 96, 0],
    ["3", 48, 36],
    ["1", 24, 72],
    ["2", 36, 108],
    ["4", 72, 72],
    ["8", 144, 36],
    ["7", 120, 72],
    ["6", 108, 108],
    ["9", 168, 72],
];
export const VORGABE_KANTEN = [
    ["5", "3"],
    ["3", "1"],
    ["1", "2"],
    ["3", "4"],
    ["5", "8"],
    ["8", "7"],
    ["7", "6"],
    ["8", "9"],
];
