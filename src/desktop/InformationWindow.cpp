#include "InformationWindow.h"

#include "StandardIcons.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

InformationWindow::InformationWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormInformation"));
    setWindowTitle(QStringLiteral("Информация"));
    setFixedSize(300, 260);
    memo_ = new QPlainTextEdit;
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("SpdBtnClose"));
    close->setIcon(standardIcon(QStyle::SP_DialogCloseButton));
    close->setToolTip(QStringLiteral("Закрыть"));
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void InformationWindow::showLines(const QStringList& lines) {
    memo_->clear();
    for (const QString& line : lines)
        memo_->appendPlainText(line);
    // A window opened by the progress is not modal yet: only a fresh show makes it so.
    hide();
    exec();
}

void InformationWindow::showProgress(const QString& line) {
    if (!isVisible()) {
        memo_->clear();
        show();
    }
    memo_->appendPlainText(line);
    // The work holds the event loop: let the window paint, but take no input meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString InformationWindow::text() const { return memo_->toPlainText(); }
