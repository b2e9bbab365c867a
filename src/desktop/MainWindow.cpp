/*
 * Builds the main window. The centre holds a heading frame, four choice boxes and the Ввод button,
 * and there is one QAction per command, shared by menu and toolbar and disabled until it gets a
 * handler. Handlers arrive through setCommand, setCorrectionCommand and setReferenceBookCommand,
 * which store them and enable the actions the user's role allows. Triggering an action runs its
 * handler through runCommand. The choice flow is ordered: Input fills the labels and the district,
 * category and breed lists and enables the button. Choosing a district fills the farm list, and
 * the button opens data entry only when all four boxes show text.
 */
#include "MainWindow.h"

#include "ChoiceBox.h"
#include "CommandRunner.h"
#include "Controls.h"
#include "DialogService.h"
#include "domain/db/ProgramFolder.h"
#include "AboutBox.h"
#include "SettingsDialog.h"
#include "Session.h"
#include "domain/db/Database.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The minimum width keeps each box at 190 pixels or more, even when its list is empty.
QComboBox* makeCombo(const char* name) {
    QComboBox* combo = makeChoiceBox(QLatin1String(name));
    combo->setMinimumWidth(190);
    return combo;
}

// A null name leaves the label without an object name, as for the fixed captions.
QLabel* makeLabel(const char* name, const QString& text = {}) {
    auto* label = new QLabel(text);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

// A menu shows no hints of its own; a greyed item's status tip, which says why it is greyed (the
// role it needs), is shown as its hint, since a greyed item never reaches the status bar.
class GreyedItemHints : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false for anything but a tooltip event over a disabled item with a status tip, so
    // the menu's own handling goes on; returning true swallows the event once the tip is shown.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // actionAt takes the menu-local position and gives null over separators and margins.
        const QAction* item = menu->actionAt(help->pos());
        if (!item || item->isEnabled() || item->statusTip().isEmpty())
            return false;
        QToolTip::showText(help->globalPos(), item->statusTip(), menu);
        return true;
    }
};

} // namespace

// The central area and the actions are built before any setCommand call, because setCommand
// reaches the action through actions_.at, which throws for a command not yet made.
MainWindow::MainWindow(Database& data, Session& session, const UserRights& rights, QWidget* parent)
    : QMainWindow(parent), data_(data), session_(session), rights_(rights) {
    setObjectName(QStringLiteral("TFormMain"));
    setWindowTitle(QStringLiteral("Stavor"));
    resize(865, 466);
    buildCentralArea();
    buildMenuAndToolbar();

    setCommand(Command::Input, [this] { inputModeExecute(); });
    // The settings dialog is made on the first use and kept for later openings.
    setCommand(Command::Settings, [this] {
        if (!options_)
            options_ = std::make_unique<SettingsDialog>(data_, this);
        options_->exec();
    });
    setCommand(Command::About, [this] {
        if (!about_)
            about_ = std::make_unique<AboutBox>(this);
        about_->exec();
    });
    setCommand(Command::Exit, [this] { close(); });

    // Runs once per window: when the database has no settings yet, the user is told to make the
    // initial settings first.
    runCommand([this] {
        if (!data_.hasSettings())
            dialogs().information(QStringLiteral("Выбирайте пункт меню НАСТРОЙКА и сделайте первоначальную настройку."));
    });
    // The Ввод button stays disabled until inputModeExecute enables it, so btnChooseClick cannot
    // run before the lists are filled.
    btnChoose_->setEnabled(false);
    setStatus(QStringLiteral("Выбирайте нужный пункт меню."));
}

MainWindow::~MainWindow() = default;

void MainWindow::buildCentralArea() {
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);

    auto* frame = new QGroupBox;
    auto* frameLayout = new QGridLayout(frame);
    lblHeading_ = makeLabel("lblHeading");
    QFont heading = lblHeading_->font();
    heading.setBold(true);
    lblHeading_->setFont(heading);
    lblRegion_ = makeLabel("lblRegion");
    lblYear_ = makeLabel("lblYear");
    // The heading spans all five grid columns, centred. Row 1 pairs captions with values, and the
    // empty fifth column takes the stretch so the pairs stay on the left.
    frameLayout->addWidget(lblHeading_, 0, 0, 1, 5, Qt::AlignHCenter);
    frameLayout->addWidget(makeLabel(nullptr, QStringLiteral("Регион:")), 1, 0);
    frameLayout->addWidget(lblRegion_, 1, 1);
    frameLayout->addWidget(makeLabel(nullptr, QStringLiteral("Год:")), 1, 2);
    frameLayout->addWidget(lblYear_, 1, 3);
    frameLayout->setColumnMinimumWidth(1, 260);
    frameLayout->setColumnStretch(4, 1);
    layout->addWidget(frame);

    auto* choice = new QGridLayout;
    cbRajon_ = makeCombo("cbRajon");
    cbXoz_ = makeCombo("cbXoz");
    cbKatXoz_ = makeCombo("cbKatXoz");
    cbKodPor_ = makeCombo("cbKodPor");
    // Each pair becomes one grid column: its caption in row 0 and its box in row 1.
    const std::pair<const char*, QComboBox*> columns[] = {{"Выбор района:", cbRajon_},
                                                          {"Выбор хозяйства", cbXoz_},
                                                          {"Выбор категории хозяйства", cbKatXoz_},
                                                          {"Выбор кода породы", cbKodPor_}};
    int column = 0;
    for (const auto& [caption, combo] : columns) {
        choice->addWidget(new QLabel(QString::fromUtf8(caption)), 0, column);
        choice->addWidget(combo, 1, column++);
    }
    layout->addLayout(choice);
    // Only the district box reacts to a choice, because the farm list depends on it. activated
    // fires only on a user's choice, so filling the list in code does not refill the farms.
    connect(cbRajon_, &QComboBox::activated, this, [this] { runCommand([this] { cbRajonSelect(); }); });

    btnChoose_ = makeButton("btnChoose", QStringLiteral("Ввод"));
    connect(btnChoose_, &QPushButton::clicked, this, [this] { runCommand([this] { btnChooseClick(); }); });
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(btnChoose_);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    layout->addStretch();
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
}

// Every action starts disabled and uses its text as its tooltip; triggering it passes the handler
// to runCommand.
QAction* MainWindow::addAction(const char* name, const char* text, const QIcon& icon, std::function<void()> run) {
    auto* action = new QAction(icon, QString::fromUtf8(text), this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(action->text());
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { runCommand(run); });
    return action;
}

template <class Item>
QList<QAction*> MainWindow::addItems(QMenu* menu, const std::vector<Item>& items,
                                     std::function<void(const Item&)>& handler) {
    QList<QAction*> made;
    for (const Item& item : items) {
        // The lambda keeps references, not copies, to the handler member and to the item in its
        // static vector. A handler stored later through setCorrectionCommand or
        // setReferenceBookCommand is therefore the one these actions call.
        made << addAction(item.name, item.text, {}, [&handler, &item] { handler(item); });
        menu->addAction(made.last());
    }
    return made;
}

void MainWindow::buildMenuAndToolbar() {
    QToolBar* toolbar = addToolBar(QStringLiteral("ToolBar1"));
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    toolbar->setIconSize(QSize(32, 32));
    toolbar->setMovable(false);
    for (const MainCommand& c : mainCommands()) {
        const Command command = c.command;
        // An action is enabled only through setCommand, which stores the handler first, so
        // handlers_.at finds it whenever the enabled action fires.
        QAction* action = addAction(c.name, c.text, c.picture ? pictureIcon(*c.picture) : QIcon(),
                                    [this, command] { handlers_.at(command)(); });
        actions_[command] = action;
        // Only the eight pictured commands go on the toolbar. Each one after the first gets a
        // separator before it, so eight buttons have seven separators between them.
        if (!c.picture)
            continue;
        if (!toolbar->actions().isEmpty())
            toolbar->addSeparator();
        toolbar->addAction(action);
    }

    QMenu* entry = menuBar()->addMenu(QStringLiteral("Ввод и корректировка"));
    entry->addAction(action(Command::Input));
    entry->addAction(action(Command::ImportFarmWorkbook));
    // correct_ is passed by reference so that the item actions pick up the handler set later.
    correctionActions_ = addItems(entry->addMenu(QStringLiteral("Корректировка")), correctionItems(), correct_);
    QMenu* totals = menuBar()->addMenu(QStringLiteral("Счет"));
    totals->addAction(action(Command::Totals));
    totals->addAction(action(Command::Dynamics));
    QMenu* info = menuBar()->addMenu(QStringLiteral("Информация"));
    info->addAction(action(Command::Receive));
    info->addAction(action(Command::Send));
    info->addSeparator();
    info->addAction(action(Command::Collect));
    info->addAction(action(Command::Collected));
    bookActions_ = addItems(menuBar()->addMenu(QStringLiteral("Справочники")), referenceBookItems(), openBook_);
    // A menu bar would show the button's picture instead of the text, so the top-level item is
    // its own action that triggers the toolbar's.
    QAction* settingsItem = menuBar()->addAction(action(Command::Settings)->text());
    settingsItem->setObjectName(QStringLiteral("actSettingsMenu"));
    QAction* settings = action(Command::Settings);
    connect(settingsItem, &QAction::triggered, settings, &QAction::trigger);
    // The menu-bar item copies the enabled state and the hints of the toolbar action, because
    // enable and the role check act only on that action.
    connect(settings, &QAction::changed, settingsItem, [settings, settingsItem] {
        settingsItem->setEnabled(settings->isEnabled());
        settingsItem->setToolTip(settings->toolTip());
        settingsItem->setStatusTip(settings->statusTip());
    });
    QMenu* system = menuBar()->addMenu(QStringLiteral("Системные работы"));
    for (Command command : {Command::StatusReport, Command::Archive, Command::Restore, Command::Compact,
                            Command::Clean, Command::ImportJet, Command::Consistency})
        system->addAction(action(command));
    // findChildren finds, recursively, the menus made so far, the Корректировка submenu included;
    // a menu added after this line gets no filter. About and Exit are plain actions, not menus.
    auto* hints = new GreyedItemHints(this);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->installEventFilter(hints);
    menuBar()->addAction(action(Command::About));
    menuBar()->addAction(action(Command::Exit));
}

// Enables first, then leaves the role decision to requireRole with the user's rights. Commands
// with no role, About and Exit, are simply enabled.
void MainWindow::enable(QAction* action, std::optional<Role> needed) {
    action->setEnabled(true);
    if (needed)
        requireRole(action, rights_, *needed);
}

// Calling again for the same command replaces its handler and checks the role again.
void MainWindow::setCommand(Command command, std::function<void()> handler) {
    handlers_[command] = std::move(handler);
    enable(action(command), roleNeeded(command));
}

// Every correction item needs Role::Entry.
void MainWindow::setCorrectionCommand(std::function<void(const CorrectionItem&)> handler) {
    correct_ = std::move(handler);
    for (QAction* item : correctionActions_)
        enable(item, Role::Entry);
}

// The books are read by every role; their editing asks for more in the book window.
void MainWindow::setReferenceBookCommand(std::function<void(const ReferenceBookItem&)> handler) {
    openBook_ = std::move(handler);
    for (QAction* item : bookActions_)
        enable(item, Role::Entry);
}

void MainWindow::setStatus(const QString& text) { statusBar()->showMessage(text); }

QString MainWindow::districtName() const { return cbRajon_->currentText(); }
QString MainWindow::farmName() const { return cbXoz_->currentText(); }
QString MainWindow::categoryName() const { return cbKatXoz_->currentText(); }
QString MainWindow::breedName() const { return cbKodPor_->currentText(); }

void MainWindow::inputModeExecute() {
    setStatus(QStringLiteral(" Режим ввода. Выбирайте сначала РАЙОН, а потом ХОЗЯЙСТВО, КОД КАТЕГОРИИ ХОЗЯЙСТВА и "
                             "КОД ПОРОДЫ."));
    lblHeading_->setText(QStringLiteral("СВОД БОНИТИРОВКИ КРУПНОГО РОГАТОГО СКОТА МЯСНОГО НАПРАВЛЕНИЯ"));
    // With no settings, a default RegionYear is used instead of leaving the labels and the session
    // as they were.
    const RegionYear settings = data_.settings().value_or(RegionYear{});
    lblRegion_->setText(settings.regionName);
    lblYear_->setText(settings.year);
    session_.regionCode = settings.regionCode;
    session_.year = settings.year;
    session_.regionName = lblRegion_->text();
    // An empty region name skips the district list, which then keeps whatever it held before; the
    // category and breed lists are always refilled.
    if (!session_.regionName.isEmpty())
        fillChoices(cbRajon_, data_.districtNames(session_.regionName));
    fillChoices(cbKatXoz_, data_.categoryNames());
    fillChoices(cbKodPor_, data_.breedNames());
    btnChoose_->setEnabled(true);
}

void MainWindow::cbRajonSelect() {
    session_.regionName = lblRegion_->text();
    session_.districtName = cbRajon_->currentText();
    // With no district chosen, the farm list is not refilled and keeps its previous entries.
    if (session_.districtName.isEmpty())
        return;
    fillChoices(cbXoz_, data_.farmNames(session_.regionName, session_.districtName));
}

void MainWindow::btnChooseClick() {
    // The first empty box shows the message and stops the click, so the opener is not called.
    for (const QComboBox* combo : {cbRajon_, cbXoz_, cbKatXoz_, cbKodPor_}) {
        if (combo->currentText().isEmpty()) {
            dialogs().information(QStringLiteral("Нужно выбрать все параметры!"));
            return;
        }
    }
    setStatus(QStringLiteral("Работа с таблицами."));
    // With no opener set, the click only changes the status bar.
    if (entryOpener_)
        entryOpener_();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Runs on every accepted close, Exit included, since Exit calls close().
    moveIncomingToArchive(data_.programFolder());
    event->accept();
}
