#pragma once

#include <cstddef>

#include <QTextCursor>

#include "befehle/memoplatz.h"
#include "views/memo.h"

class QPlainTextEdit;

// The memo's line list behind the listing's line sink.
class TMemoZeilen : public Zeilenziel {
public:
    static constexpr std::size_t MaxZeichen = MaxMemoZeichen;

    explicit TMemoZeilen(QPlainTextEdit& memo);

    // Throws EOutOfResources, appending nothing, when the line would not fit.
    void Add(const std::string& zeile) override;

    // The lines added during its life are laid out once, when it ends, and the memo then
    // shows its end, as after typing them. Line by line, a listing of 128 nodes takes
    // longer than a frame.
    class Stapel {
    public:
        explicit Stapel(TMemoZeilen& zeilen);
        ~Stapel();
        Stapel(const Stapel&) = delete;
        Stapel& operator=(const Stapel&) = delete;

    private:
        TMemoZeilen& FZeilen;
        QTextCursor FBlock;
        int FVorher;
    };

private:
    QPlainTextEdit& FMemo;
};
