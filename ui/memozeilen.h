#pragma once

#include <cstddef>

#include "views/memo.h"

class QPlainTextEdit;

// The memo's line list behind the listing's line sink.
class TMemoZeilen : public Zeilenziel {
public:
    // Characters the memo holds at most, line separators included; keeps it responsive,
    // and the listings of a lesson stay far below it.
    static constexpr std::size_t MaxZeichen = 1'000'000;

    explicit TMemoZeilen(QPlainTextEdit& memo);

    // Throws EOutOfResources, appending nothing, when the line would not fit.
    void Add(const std::string& zeile) override;

private:
    QPlainTextEdit& FMemo;
};
