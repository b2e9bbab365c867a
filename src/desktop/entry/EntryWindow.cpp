/*
 * Runs the data-entry window for one title. openFor resolves the chosen names into title codes,
 * stores them in the session and shows the dialog modally. Each showing resets to page 1 and loads
 * it, and each later page switch loads that page through ShowTable. ShowTable records by table
 * number what the load found, so that a save can pass it on to saveTable. A save that passes its
 * check moves on to the page of the table that follows.
 */
#include "EntryWindow.h"

#include "PageLayout.h"
#include "TablePage.h"
#include "desktop/CommandRunner.h"
#include "desktop/DialogService.h"
#include "desktop/WindowPlacement.h"
#include "desktop/WorkbookViewer.h"
#include "domain/db/Database.h"
#include "domain/farmworkbook/FarmWorkbook.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/SaveTable.h"
#include "domain/tables/TableDefinition.h"
#include "domain/tables/TableMessages.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

EntryWindow::EntryWindow(Database& data, Session& session, QWidget* parent)
    : TablePagesWindow(data, session, reportTables(), pageLayout, parent) {
    setObjectName(QStringLiteral("TFormTable"));
    setWindowTitle(QStringLiteral("Таблицы"));
    setFixedSize(813, 592);
    addWorkbookButtons();
    centreOnScreen(*this);
    // Only switches made while the window is shown load a page; the switch at opening is done by
    // showEvent with signals blocked.
    connect(pageControl(), &QTabWidget::currentChanged, this, [this](int index) {
        if (isVisible())
            runCommand([&] { pageShow(index); });
    });
}

EntryWindow::~EntryWindow() = default;

// The farm workbook of every table of the title at once, beside the pages' one-table buttons,
// and the blank form a farm fills in itself.
void EntryWindow::addWorkbookButtons() {
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(8, 0, 8, 4);
    const auto add = [&](const char* name, const QString& caption, FarmWorkbookContent content) {
        auto* button = new QPushButton(caption, buttons);
        button->setObjectName(QLatin1String(name));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, content] {
            runCommand([&] { showWorkbook(exportFarmWorkbook(data_.db(), data_.programFolder(), title_, content)); });
        });
        row->addWidget(button);
    };
    add("btnAllToExcel", QStringLiteral("Все таблицы хозяйства в Excel"), FarmWorkbookContent::Stored);
    add("btnBlankToExcel", QStringLiteral("Бланк для хозяйства в Excel"), FarmWorkbookContent::Blank);
    row->addStretch();
    // This is the vertical layout the base constructor puts the tab widget in, so the buttons sit
    // below the pages.
    static_cast<QVBoxLayout*>(layout())->addWidget(buttons);
    // sbPrintClick hides these buttons while the window's image is printed and shows them again
    // afterwards.
    setPrintHidden(buttons);
}

void EntryWindow::openFor(const TitleNames& names) {
    if (CreateUpperForTables(names))
        exec();
}

bool EntryWindow::CreateUpperForTables(const TitleNames& names) {
    try {
        // The leading :: calls the free resolver of the same name; a TitleError leaves title_ and
        // the session unchanged.
        title_ = ::CreateUpperForTables(data_, names);
    } catch (const TitleError& e) {
        dialogs().information(e.text());
        return false;
    }
    names_ = titleNamesOf(data_.db(), title_);
    session_.title = title_;
    session_.regionCode = title_.oblm;
    session_.year = title_.godm;
    // The other pages get the title when ShowTable loads them.
    if (TablePage* first = page(0))
        first->setTitle(title_, names_);
    return true;
}

// Every opening starts on page 1 and runs its show step, whichever page was current at closing.
void EntryWindow::showEvent(QShowEvent* event) {
    EditingDialog::showEvent(event);
    {
        // Blocking keeps currentChanged from running pageShow a second time for the same page.
        const QSignalBlocker blocker(pageControl());
        pageControl()->setCurrentIndex(0);
    }
    runCommand([&] { pageShow(0); });
}

void EntryWindow::pageShow(int index) {
    TablePage* shown = page(index);
    if (!shown)
        return;
    if (ShowTable(*shown).sent)
        dialogs().information(TableMessages::sentRowEdited());
    enterCurrentPage();
}

PageLoad EntryWindow::ShowTable(TablePage& shown) {
    shown.setTitle(title_, names_);
    shown.repaintPictures();
    ReportTableStore store(data_.db(), title_);
    const PageLoad load = store.load(shown.table(), fields());
    // A later save reads this entry; a table never loaded gives a default PageLoad.
    loaded_[shown.table().number] = load;
    page(0)->statusBar()->showMessage(load.mode());
    return load;
}

void EntryWindow::sbSaveClick(const TableDefinition& table) {
    ReportTableStore store(data_.db(), title_);
    const SaveOutcome outcome = saveTable(table, fields(), store, loaded_.value(table.number));
    showNotices(outcome.check.notices);
    if (!outcome.check.passed)
        return;
    dialogs().information(outcome.storeMessage);
    // The switch fires currentChanged, so the next page loads through pageShow.
    pageControl()->setCurrentIndex(pageIndexOf(tableAfterStore(table.number)));
}
