#pragma once

#include "CellMask.h"
#include "TableRules.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One report table as rules and data: its cells on the grid of the paper form, their masks, the
// recomputes run on leaving a field, the control-sum rules and the captions its workbooks and
// messages print. Where a page shows it is the windows' business.

// One cell: column name ("TM101"; its field is fieldName(name), "meTM101"), mask and place on the
// form's grid, row and column counted from 1 as the form numbers them. A person fills the form
// along each row, row by row.
struct CellDefinition {
    QString name;
    CellMask mask;
    int row;
    int column;
    bool readOnly = false; // never typed into (newborns are not classed)
};

// What leaving one of `fields` runs: a recompute, possibly with a guard that shows messages
// and moves the focus (the window shows each notice and then focuses its field).
struct FieldAction {
    QStringList fields;
    std::function<QList<Notice>(CellTexts&)> run;
};

struct TableDefinition {
    int number = 0;               // 1 … 9
    QString heading;              // printed before the year: "ПОРОДНЫЙ   И   КЛАССНЫЙ …   В   "
    QStringList rowCaptions;      // the form's row captions, as a message names the row
    QStringList columnCaptions;   // where the form numbers no columns: their captions
    QList<CellDefinition> cells;  // in column order of the data table
    QList<FieldAction> leaveActions;
    QList<FieldAction> changeActions; // run at every edit of a listed field, instead of on leaving
    QList<Rule> rules;           // the control-sum rules, in the order they are evaluated
    QList<Rule> crossTableRules; // comparisons with the title's other stored tables, after the rules
    std::function<void(CellTexts&)> afterRules; // runs after the rules whatever their outcome

    QString dataTable() const;   // "tmjs1"
    QString tableName() const;   // "Таблица 1"
    bool hasDateSend() const;
    QStringList cellNames() const;
    // The cells in the order a person fills the form: along each row, row by row.
    QList<const CellDefinition*> inFillingOrder() const;
    const CellDefinition& cell(const QString& name) const;
    // Runs every action that lists the cell, in list order; returns their notices.
    QList<Notice> leave(const QString& cell, CellTexts& cells) const;
    QList<Notice> change(const QString& cell, CellTexts& cells) const;
};

// Cell names prefix + number: cellSeries("TM3", 2, 8) is TM302 … TM308.
QStringList cellSeries(const QString& prefix, int from, int to, int step = 1, int width = 2);
// A leave action that only recomputes.
FieldAction recomputeOnLeaving(const QStringList& fields, void (*routine)(CellTexts&));
