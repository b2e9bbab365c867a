#pragma once

#include "domain/tables/TableTitle.h"
#include "domain/tables/TitleResolver.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QStatusBar;
class QToolButton;
struct PageLayout;
struct TableDefinition;

// One page of the entry or correction window, built from its table's definition and the page's
// layout: title row, heading, painted pictures, an input field for each cell (chained in the
// order the form is filled) and the five buttons, all where the layout places them.
class TablePage : public QWidget {
    Q_OBJECT
public:
    TablePage(const TableDefinition& table, const PageLayout& layout, QWidget* parent = nullptr);

    const TableDefinition& table() const { return table_; }
    // The input fields in the table's column order.
    const QList<QLineEdit*>& fields() const { return fields_; }
    // The field after `from` in tab order (before it when !forward), round from the last to the
    // first; the first (last) when `from` is none of the page's fields. Null on a page without fields.
    QLineEdit* fieldAfter(const QWidget* from, bool forward) const;
    // Only page 1 has the status line of the page mode.
    QStatusBar* statusBar() const { return statusBar_; }

    // The codes in the title row, the names behind them on the line under the buttons.
    void setTitle(const TableTitle& title, const TitleNames& names);
    void setButtonsVisible(bool visible);
    // Repaints the header grid and row captions.
    void repaintPictures();

signals:
    void fieldLeft(const QString& cell);
    void fieldEdited(const QString& cell); // the user changed the field's text
    void saveClicked();
    void cancelClicked();
    void toExcelClicked();
    void printClicked();
    void closeClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addTitleRow();
    void addHeading();
    void addFields();
    void addButtons();
    void addNamesLine();
    QToolButton* addButton(const char* name, int x, const QString& hint, const QIcon& icon);
    QString suffixed(const char* name) const;

    const TableDefinition& table_;
    const PageLayout& layout_;
    QList<QLabel*> titleValues_;
    QLabel* year_ = nullptr;
    QLabel* names_ = nullptr;
    QList<QWidget*> pictures_;
    QList<QLineEdit*> fields_;
    QList<QLineEdit*> tabOrder_;
    QList<QToolButton*> buttons_;
    QStatusBar* statusBar_ = nullptr;
};

