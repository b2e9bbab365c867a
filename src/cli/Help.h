#pragma once

#include <QList>
#include <QString>

// The texts of `stavor --help`. The manual page is made from them too, so the two never disagree.
namespace Help {

// One way to call the program: its syntax and what it does.
struct Usage {
    QString syntax;
    QString what;
};

QString summary();              // what the program is for, in a few words
const QList<Usage>& usages();
QString homeOption();           // what --home means, for every command
QString databaseOption();       // what --database means, for every command
QString exitCodes();
QString overview();             // the whole of `stavor --help`

} // namespace Help
