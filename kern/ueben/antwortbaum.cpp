#include "ueben/antwortbaum.h"

#include <exception>

#include "befehle/fehler.h"
#include "tree/preorder.h"

TAntwortbaum LiesAntwortbaum(std::string_view antwort)
{
    std::string rest(antwort);
    try {
        return {BaumAusPreOrder(rest), std::nullopt};
    } catch (const std::exception& fehler) {
        return {nullptr, Fehlersatz(fehler)};
    }
}
