#pragma once

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

// The rows of a parameter table carry a name: it names the row's test and stands
// for the row in a failure message. A test file takes PrintTo into its own
// namespace ("using testhilfen::PrintTo;"), where GoogleTest looks for it.
namespace testhilfen {

template <typename Zeile>
concept BenannteZeile = requires(const Zeile& zeile)
{
    {
        zeile.name
        } -> std::convertible_to<std::string_view>;
};

template <BenannteZeile Zeile> void PrintTo(const Zeile& zeile, std::ostream* os)
{
    *os << zeile.name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P.
inline constexpr auto Zeilenname = [](const auto& info) { return std::string(info.param.name); };

} // namespace testhilfen
