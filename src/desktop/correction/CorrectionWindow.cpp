/*
 * Loads one stored report table into its page for correction and saves it back over the loaded
 * row. loadRow must run before the window is shown: it sets the session title, hides every other
 * page, fills the title line and keeps the loaded row in loaded_. sbSaveClick later passes that
 * row to saveTable.
 */
#include "CorrectionWindow.h"

#include "CorrectionPages.h"
#include "desktop/DialogService.h"
#include "desktop/Session.h"
#include "desktop/WindowPlacement.h"
#include "desktop/entry/TablePage.h"
#include "domain/correction/CorrectionTables.h"
#include "domain/db/Database.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/SaveTable.h"
#include "domain/tables/TableDefinition.h"
#include "domain/tables/TableMessages.h"

#include <QStatusBar>
#include <QTabWidget>

CorrectionWindow::CorrectionWindow(Database& data, Session& session, QWidget* parent)
    : TablePagesWindow(data, session, correctionTables(), correctionPageLayout, parent) {
    setObjectName(QStringLiteral("TFormForCorrectTable"));
    setWindowTitle(QStringLiteral("Корректировка таблиц"));
    resize(798, 565);
    centreOnScreen(*this);
}

bool CorrectionWindow::loadRow(int table, const TableTitle& title) {
    session_.title = title;
    const int index = pageIndexOf(table);
    // Only the table's own tab stays visible, so the user cannot switch to another table.
    for (int i = 0; i < pageControl()->count(); ++i)
        pageControl()->setTabVisible(i, i == index);
    pageControl()->setCurrentIndex(index);
    TablePage* shown = page(index);
    shown->setTitle(title, titleNamesOf(data_.db(), title));
    shown->repaintPictures();
    ReportTableStore store(data_.db(), title);
    loaded_ = store.load(shown->table(), fields());
    // A row deleted or retitled since the list was read is not found; the caller then leaves the
    // window closed.
    if (!loaded_.found) {
        dialogs().information(QStringLiteral("Запись этой таблицы больше не хранится: её удалили или изменили её "
                                             "заголовок."));
        return false;
    }
    page(0)->statusBar()->showMessage(TableMessages::modeEdit());
    return true;
}

void CorrectionWindow::showEvent(QShowEvent* event) {
    TablePagesWindow::showEvent(event);
    enterCurrentPage();
}

void CorrectionWindow::sbSaveClick(const TableDefinition& table) {
    ReportTableStore store(data_.db(), session_.title);
    const SaveOutcome outcome = saveTable(table, fields(), store, loaded_);
    showNotices(outcome.check.notices);
    if (!outcome.check.passed)
        return;
    dialogs().information(outcome.storeMessage);
    // The window closes only after a passed check, so failing entries stay in place for another
    // try; accept also ends the list window.
    accept();
}
