#pragma once

#include "MainCommands.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class Database;
struct Session;
class SettingsDialog;
class AboutBox;

// The main window: menu, toolbar and the choice of a table title (district, farm, farm
// category, breed) that the data-entry window reads.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `rights`: what the user's role allows; the rest of the commands stay greyed out.
    MainWindow(Database& data, Session& session, const UserRights& rights = {}, QWidget* parent = nullptr);
    Session& session() { return session_; }
    const UserRights& rights() const { return rights_; }
    ~MainWindow() override;

    // The four chosen names, read by the data-entry window.
    QString districtName() const;
    QString farmName() const;
    QString categoryName() const;
    QString breedName() const;

    // Gives a command its handler and enables it when the user's role allows it; commands without
    // one stay disabled.
    void setCommand(Command command, std::function<void()> handler);
    // One handler for every "Корректировка" item, and one for every "Справочники" item.
    void setCorrectionCommand(std::function<void(const CorrectionItem&)> handler);
    void setReferenceBookCommand(std::function<void(const ReferenceBookItem&)> handler);
    QAction* action(Command command) const { return actions_.at(command); }
    void setStatus(const QString& text);
    // What "Ввод" (btnChoose) opens once all four names are chosen.
    void setEntryOpener(std::function<void()> opener) { entryOpener_ = std::move(opener); }

public slots:
    void inputModeExecute();
    void cbRajonSelect();
    void btnChooseClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCentralArea();
    void buildMenuAndToolbar();
    QAction* addAction(const char* name, const char* text, const QIcon& icon, std::function<void()> run);
    void enable(QAction* action, std::optional<Role> needed);
    template <class Item> QList<QAction*> addItems(QMenu* menu, const std::vector<Item>& items,
                                                   std::function<void(const Item&)>& handler);

    Database& data_;
    Session& session_;
    UserRights rights_;
    QLabel* lblHeading_ = nullptr;
    QLabel* lblRegion_ = nullptr;
    QLabel* lblYear_ = nullptr;
    QComboBox* cbRajon_ = nullptr;
    QComboBox* cbXoz_ = nullptr;
    QComboBox* cbKatXoz_ = nullptr;
    QComboBox* cbKodPor_ = nullptr;
    QPushButton* btnChoose_ = nullptr;
    std::map<Command, QAction*> actions_;
    std::map<Command, std::function<void()>> handlers_;
    QList<QAction*> correctionActions_;
    QList<QAction*> bookActions_;
    std::function<void(const CorrectionItem&)> correct_;
    std::function<void(const ReferenceBookItem&)> openBook_;
    std::function<void()> entryOpener_;
    std::unique_ptr<SettingsDialog> options_;
    std::unique_ptr<AboutBox> about_;
};
