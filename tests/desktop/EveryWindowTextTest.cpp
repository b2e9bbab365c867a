#include "CutTexts.h"
#include "FarmRows.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "desktop/ProgramWindows.h"
#include "desktop/Session.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QValidator>
#include <gtest/gtest.h>
#include <set>

namespace {

// Long real names, so that a column or label that is too narrow shows it: the longest farm
// category and breed of the shipped books, a farm and district with long names.
const QString kDistrict = QStringLiteral("Новосергиевский");
const QString kFarm = QStringLiteral("Племзавод Красногвардейский");
const QString kCategory = QStringLiteral("Крестьянские (фермерские) хозяйства");
const QString kBreed = QStringLiteral("Симментальская мясная");

// The widest text a field accepts: its digits all nines (Table 5's scores "99,9").
QString widestAccepted(const QLineEdit* field) {
    QString widest;
    for (const QString& candidate : {QStringLiteral("99,9"), QStringLiteral("9")}) {
        for (QString text = candidate; text.size() <= 12; text.prepend(QLatin1Char('9'))) {
            int position = 0;
            QString probe = text;
            if (field->validator()->validate(probe, position) != QValidator::Acceptable)
                break;
            if (text.size() > widest.size())
                widest = text;
        }
    }
    return widest;
}

// Opens every window of the program the way a person does and records the texts each one cuts.
// A window opened by a command is taken when it shows: checked (every page of its tab widgets,
// its input fields filled with the widest values they accept), the windows it opens itself are
// visited in turn, and then it is closed, which returns the command that opened it.
class WindowWalker : public QObject {
public:
    QStringList findings;
    QStringList visited;

    WindowWalker() { qApp->installEventFilter(this); }
    ~WindowWalker() override { qApp->removeEventFilter(this); }

    void check(QWidget* window) {
        QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
        tabs.removeIf([window](const QTabWidget* tab) { return tab->window() != window; });
        if (tabs.isEmpty())
            checkShown(window);
        for (QTabWidget* tab : tabs)
            for (int i = 0; i < tab->count(); ++i) {
                if (!tab->isTabVisible(i))
                    continue;
                tab->setCurrentIndex(i);
                checkShown(window, tab->tabText(i));
            }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && window && window->isWindow() && !pending_.count(window) &&
            (qobject_cast<QDialog*>(window) || window->objectName() == QLatin1String("TFormSprav"))) {
            pending_.insert(window);
            QTimer::singleShot(0, this, [this, window] { visit(window); });
        }
        return QObject::eventFilter(object, event);
    }

private:
    void visit(QWidget* window) {
        const bool ours = !QByteArray(window->metaObject()->className()).startsWith('Q');
        if (ours) {
            visited << window->objectName() + QLatin1Char(' ') + window->windowTitle();
            prepare(window);
            check(window);
            openInner(window);
        }
        if (window->isVisible())
            window->close();
        pending_.erase(window);
    }

    void checkShown(QWidget* window, const QString& page = {}) {
        QApplication::processEvents();
        QList<QPair<QLineEdit*, QString>> kept;
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            if (field->isVisible() && field->validator() && !field->isReadOnly()) {
                kept << qMakePair(field, field->text());
                field->setText(widestAccepted(field));
            }
        const QString where = window->objectName() + (page.isEmpty() ? QString() : QStringLiteral(" / ") + page);
        for (const QString& cut : cutTexts(window))
            findings << where + QStringLiteral(": ") + cut;
        for (const auto& [field, text] : kept)
            field->setText(text);
    }

    // Shows what a window is for: a list, a report, a check run on the stored tables.
    static void prepare(QWidget* window) {
        if (auto* view = window->findChild<QTableView*>(QStringLiteral("DBGridCorrect")))
            view->selectRow(0);
        for (const char* name : {"btnSelect", "btnCheck", "btnCompare"})
            if (auto* button = window->findChild<QAbstractButton*>(QLatin1String(name)))
                button->click();
        QApplication::processEvents();
    }

    // The windows a window opens itself: title editing, the correction of the listed row, charts.
    void openInner(QWidget* window) {
        for (const char* name : {"SpdBtnEdit", "btnCorrect", "btnCharts"}) {
            auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
            if (button && button->isVisible() && button->isEnabled()) {
                button->click();
                (void)QTest::qWaitFor([this, window] { return pending_.size() == 1 || !window->isVisible(); }, 5000);
            }
        }
    }

    std::set<QWidget*> pending_;
};

class EveryWindowTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs = &ScriptedDialogs::installFresh();
        home.addDemoFarms();
        home.db().execute("INSERT INTO kodra (kodr, kodraj, im) VALUES (56, 9, ?)", {kDistrict});
        home.db().execute("INSERT INTO kodxoz (kodr, kodraj, kodx, im) VALUES (56, 9, 1, ?)", {kFarm});
        const int category = int(home.db().select("SELECT kkx FROM kodkx WHERE imy = ?", {kCategory})[0].integer(0));
        const int breed = int(home.db().select("SELECT kod FROM sppor WHERE im = ?", {kBreed})[0].integer(0));
        for (int table = 1; table <= 9; ++table)
            storeFarmRow(home.db(), table, FarmTitle{56, 9, 1, category, breed, 2026});
    }

    TempProgramFolder home;
    Session session;
    ScriptedDialogs* dialogs = nullptr;
};

TEST_F(EveryWindowTextTest, NoWindowCutsAText) {
    ProgramWindows program(home.data(), session);
    MainWindow& main = program.main();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    WindowWalker walker;

    main.findChild<QAction*>(QStringLiteral("actInput"))->trigger();
    const std::pair<const char*, QString> choices[] = {
        {"cbRajon", kDistrict}, {"cbXoz", kFarm}, {"cbKatXoz", kCategory}, {"cbKodPor", kBreed}};
    for (const auto& [name, text] : choices) {
        auto* box = main.findChild<QComboBox*>(QLatin1String(name));
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    }
    walker.check(&main);
    main.findChild<QAbstractButton*>(QStringLiteral("btnChoose"))->click();
    for (QAction* action : main.findChildren<QAction*>())
        if (action->isEnabled() && action->menu() == nullptr && !action->objectName().isEmpty() &&
            action->objectName() != QLatin1String("actExit") && action->objectName() != QLatin1String("actSettingsMenu"))
            action->trigger();
    QCoreApplication::processEvents(); // visits the window the last item showed without a loop of its own

    EXPECT_TRUE(walker.findings.isEmpty()) << walker.findings.join(QLatin1Char('\n')).toStdString();
    for (const char* name : {"TFormTable", "TFormCorrect", "TFormForCorrectTable", "TFormEditTitleTable",
                             "TFormSprav", "TFormLogTest", "TFormSprSost", "TFormCleanDB", "TFormConsistency",
                             "TFormOption", "TAboutBox", "TFormInformation", "TFormCollected",
                             "TFormDynamics", "TFormCharts"})
        EXPECT_FALSE(walker.visited.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(name)))).isEmpty())
            << name;
}

} // namespace
