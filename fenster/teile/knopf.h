#pragma once

#include <utility>

#include <QPushButton>
#include <QString>

// A window's push button, named for the tests and for finding it again; no dialog's
// default, so Enter in a field never clicks it. A click calls handler, a member of
// fenster or a functor, on fenster.
template <typename Fenster, typename Handler>
QPushButton* NeuerKnopf(Fenster* fenster, const char* name, const QString& text, Handler&& handler)
{
    auto* knopf = new QPushButton(text, fenster);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setAutoDefault(false);
    QObject::connect(knopf, &QPushButton::clicked, fenster, std::forward<Handler>(handler));
    return knopf;
}
