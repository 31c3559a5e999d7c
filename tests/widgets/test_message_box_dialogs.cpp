// The real dialog service: boxes titled "Quantivo", plain text, the right
// buttons, and the answer of a question box.
#include "widgets/message_box_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using widgets::MessageBoxDialogs;

namespace {

struct BoxCase {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

TEST(MessageBoxDialogs, BoxesShowPlainTextWithTheirButtons)
{
    const BoxCase cases[] = {
        {QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
    };
    const QString text = QStringLiteral("Simulação <b>gravada</b>\r\nsegunda linha");
    for (const BoxCase& c : cases) {
        std::unique_ptr<QMessageBox> box(MessageBoxDialogs::createBox(c.icon, text, nullptr));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Quantivo"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.defaultButton));
    }
}

// Answers the next message box that comes up with `button`.
void answerNextBox(QMessageBox::StandardButton button, QString* seenText)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *seenText = box->text();
        box->button(button)->click();
        timer->stop();
        timer->deleteLater();
    });
    timer->start(10);
}

TEST(MessageBoxDialogs, QuestionIsTrueOnlyForYes)
{
    MessageBoxDialogs dialogs;
    QString seen;
    answerNextBox(QMessageBox::Yes, &seen);
    EXPECT_TRUE(dialogs.question(QStringLiteral("Deseja imprimir?")));
    EXPECT_EQ(seen, QStringLiteral("Deseja imprimir?"));
    answerNextBox(QMessageBox::No, &seen);
    EXPECT_FALSE(dialogs.question(QStringLiteral("Excluir?")));
}

TEST(MessageBoxDialogs, WarningWaitsForOk)
{
    MessageBoxDialogs dialogs;
    QString seen;
    answerNextBox(QMessageBox::Ok, &seen);
    dialogs.warning(QStringLiteral("Atenção"));
    EXPECT_EQ(seen, QStringLiteral("Atenção"));
}

} // namespace
