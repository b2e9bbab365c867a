/*
 * A dialog that computes regional totals for a chosen region and year, streaming the computation's
 * log lines into a read-only memo through a TotalsLog adapter. Save and charts are disabled on
 * each showing and enabled only after a computation that added something. Save disables itself,
 * builds the totals workbook and opens it. Charts reads the year totals in a read transaction and
 * shows them in a ChartsWindow that is kept between clicks. TotalsWindowCommand owns a single
 * TotalsWindow, makes it on first open, clears its memo and runs it modally.
 */
#include "TotalsWindow.h"

#include "desktop/StandardIcons.h"
#include "desktop/charts/ChartsWindow.h"
#include "domain/dynamics/YearComparison.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TotalsExport.h"
#include "domain/totals/TotalsLog.h"
#include "desktop/Controls.h"
#include "desktop/CommandRunner.h"
#include "desktop/WaitCursor.h"
#include "domain/db/Database.h"
#include "domain/spreadsheet/Workbook.h"
#include "desktop/WorkbookViewer.h"
#include "desktop/WindowPlacement.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// The earliest year the year choice offers.
constexpr int kFirstYear = 2006;

// Adapts the computation's log to the dialog: each line is appended to the memo, which the adapter
// does not own.
class MemoLog : public TotalsLog {
public:
    explicit MemoLog(QPlainTextEdit* memo) : memo_(memo) {}
    void logLine(const QString& line) override { memo_->appendPlainText(line); }

private:
    QPlainTextEdit* memo_;
};

} // namespace

TotalsWindow::TotalsWindow(Database& data, QWidget* parent)
    : EditingDialog(parent, minimisableDialogFlags()),
      data_(data) {
    setObjectName(QStringLiteral("TFormLogTest"));
    setWindowTitle(QStringLiteral("Stavor. Счет по области."));
    setFixedSize(402, 416);
    setModal(true);

    Label1_ = placed(new QLabel(QStringLiteral("Выбор региона"), this), "Label1", {8, 8, 170, 21});
    cbChsReg_ = placed(makeChoiceBox({}, this), "cbChsReg", {184, 8, 209, 21});
    Label2_ = placed(new QLabel(QStringLiteral("Выбор года"), this), "Label2", {8, 48, 170, 21});
    cbChsYear_ = placed(makeChoiceBox({}, this), "cbChsYear", {184, 48, 209, 21});
    // The year list is filled once, when the window is built. The region list is refilled in
    // FormShow on every showing.
    fillChoices(cbChsYear_, yearList(kFirstYear));
    btnSelect_ = placed(new QPushButton(QStringLiteral("Рассчитать"), this), "btnSelect", {152, 88, 75, 25});
    MemoTest_ = placed(new QPlainTextEdit(this), "MemoTest", {8, 120, 385, 241});
    MemoTest_->setReadOnly(true);
    sbSave_ = placed(new QToolButton(this), "sbSave", {184, 368, 35, 35});
    sbSave_->setIcon(standardIcon(QStyle::SP_DialogSaveButton));
    sbSave_->setIconSize({24, 24});
    sbSave_->setToolTip(QStringLiteral("Сохранить таблицы в файл"));
    sbSave_->setFocusPolicy(Qt::NoFocus);
    btnCharts_ = placed(new QPushButton(QStringLiteral("Диаграммы"), this), "btnCharts", {288, 373, 105, 25});

    // Tab order goes memo, region, year, then "Рассчитать"; the save button takes no focus at all.
    setTabOrder(MemoTest_, cbChsReg_);
    setTabOrder(cbChsReg_, cbChsYear_);
    setTabOrder(cbChsYear_, btnSelect_);

    connect(btnSelect_, &QPushButton::clicked, this, [this] { runCommand([this] { btnSelectClick(); }); });
    connect(sbSave_, &QToolButton::clicked, this, [this] { runCommand([this] { sbSaveClick(); }); });
    connect(btnCharts_, &QPushButton::clicked, this, [this] { runCommand([this] { btnChartsClick(); }); });
}

void TotalsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnScreen(*this);
    runCommand([this] { FormShow(); });
}

void TotalsWindow::FormShow() {
    // Disabled on every showing, so neither button acts on a computation from an earlier opening.
    sbSave_->setEnabled(false);
    btnCharts_->setEnabled(false);
    fillRegionsOrAll(cbChsReg_, data_.regionNames());
    // With no stored settings, a default RegionYear is used, and its region name and year are
    // passed to showChoice.
    const RegionYear settings = data_.settings().value_or(RegionYear{});
    showChoice(cbChsReg_, settings.regionName);
    showChoice(cbChsYear_, settings.year);
}

void TotalsWindow::btnSelectClick() {
    WaitCursor wait;
    MemoLog log(MemoTest_);
    // The window does not stand still while another user computes the same totals: it says who does.
    const TotalsCounters counters =
        computeRegionalTotals(data_.db(), cbChsReg_->currentText(), cbChsYear_->currentText(), log,
                              LockWait::Try);
    // Both buttons follow anyAdded(): a computation that added nothing leaves nothing to save or
    // chart.
    sbSave_->setEnabled(counters.anyAdded());
    btnCharts_->setEnabled(counters.anyAdded());
}

void TotalsWindow::sbSaveClick() {
    // One export per computation: only the next "Рассчитать" with data enables it again.
    sbSave_->setEnabled(false);
    WaitCursor wait;
    MemoLog log(MemoTest_);
    // The export writes its own log lines into the memo below the computation's.
    const Workbook book = buildTotalsWorkbook(data_.db(), cbChsReg_->currentText(), cbChsYear_->currentText(), log);
    saveToDocAndShow(book, data_.programFolder(), QString::fromLatin1(kTotalsWorkbookFile));
}

void TotalsWindow::btnChartsClick() {
    DynamicsComparison totals;
    {
        WaitCursor wait;
        // The totals are read inside a read transaction on the same database, for the region and
        // year currently chosen.
        data_.db().readTransaction(
            [&] { totals = readYearTotals(data_.db(), cbChsReg_->currentText(), cbChsYear_->currentText()); });
        // charts_ is a QPointer, so if the charts window has been deleted it reads as null and a
        // new one is made. Otherwise the same window is reused.
        if (!charts_)
            charts_ = new ChartsWindow(data_.programFolder(), this);
        charts_->showComparison(std::move(totals), DynamicsLevel{});
    }
    // exec is outside the wait-cursor block, so the user works in the charts window with the
    // normal pointer.
    charts_->exec();
}

TotalsWindowCommand::TotalsWindowCommand(Database& data, QWidget* parent) : data_(data), parent_(parent) {}

TotalsWindowCommand::~TotalsWindowCommand() = default;

void TotalsWindowCommand::open() {
    {
        // Only while the window is made ready: the user works in it with the normal pointer.
        WaitCursor wait;
        if (!window_)
            window_ = std::make_unique<TotalsWindow>(data_, parent_);
        // The log is cleared at each opening, while the window itself and its choices are kept for
        // the whole run.
        window_->memo()->clear();
    }
    window_->exec();
}
