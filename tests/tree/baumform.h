#pragma once

#include <string>

#include "tree/binbaum.h"

// A tree's shape as a compact string: "5(3,#)" for 5 with left child 3, a leaf as its value.
inline std::string Form(const TBinBaum* baum)
{
    if (IstLeer(baum)) return "#";
    if (IstBlatt(*baum)) return baum->AlsText();
    return baum->AlsText() + "(" + Form(Links(*baum)) + "," + Form(Rechts(*baum)) + ")";
}
