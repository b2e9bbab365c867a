/*
 * Keeps the one current DialogService in a function-local static and lets install swap in another.
 * The static starts as MessageBoxDialogs on first use. Each MessageBoxDialogs method parents its
 * box on QApplication::activeWindow(), which is null when no window of the program is active; the
 * box is then shown unparented.
 */
#include "DialogService.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

const QString kCaption = QStringLiteral("Информация");

// The static is created on the first call, so instance() works before any install.
std::unique_ptr<DialogService>& current() {
    static std::unique_ptr<DialogService> service = std::make_unique<MessageBoxDialogs>();
    return service;
}

} // namespace

DialogService& DialogService::instance() { return *current(); }

// After the swap the argument holds the previous service and is returned, so installing the
// returned pointer again restores the earlier state.
std::unique_ptr<DialogService> DialogService::install(std::unique_ptr<DialogService> service) {
    std::swap(current(), service);
    return service;
}

void MessageBoxDialogs::information(const QString& text) {
    QMessageBox::information(QApplication::activeWindow(), kCaption, text);
}

void MessageBoxDialogs::notice(const QString& text) {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Stavor"), text);
}

bool MessageBoxDialogs::confirm(const QString& text) {
    // No is the default button, so Enter answers No; any result other than Yes, closing the box
    // included, gives false.
    return QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Подтверждение"), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxDialogs::error(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Ошибка"), text);
}

std::optional<QString> MessageBoxDialogs::password(const QString& text) {
    bool ok = false;
    const QString typed = QInputDialog::getText(QApplication::activeWindow(), QStringLiteral("Пароль"), text,
                                                QLineEdit::Password, QString(), &ok);
    // ok is false only on cancel; an accepted empty field gives an empty string, not nullopt.
    return ok ? std::optional<QString>(typed) : std::nullopt;
}
