// The real dialog service: boxes titled "Quantivo", plain text, the right
// buttons, and the answer of a question box.
#include "widgets/message_box_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

using widgets::MessageBoxDialogs;

namespace {

struct BoxCase {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton asked = QMessageBox::NoButton; // the default asked for
};

TEST(MessageBoxDialogs, BoxesShowPlainTextWithTheirButtons)
{
    const BoxCase cases[] = {
        {QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No},
    };
    const QString text = QStringLiteral("Simulação <b>gravada</b>\r\nsegunda linha");
    for (const BoxCase& c : cases) {
        std::unique_ptr<QMessageBox> box(MessageBoxDialogs::createBox(c.icon, text, nullptr, c.asked));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Quantivo"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.defaultButton));
    }
}

// Calls `answer` with the next modal dialog of type T that comes up.
template <typename T>
void whenShown(std::function<void(T*)> answer)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start(10);
}

void answerNextBox(QMessageBox::StandardButton button, QString* seenText)
{
    whenShown<QMessageBox>([=](QMessageBox* box) {
        *seenText = box->text();
        box->button(button)->click();
    });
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

// Enter answers the question with its default button.
TEST(MessageBoxDialogs, QuestionWithNoAsDefaultIsFalseOnEnter)
{
    MessageBoxDialogs dialogs;
    QString seen;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        seen = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(dialogs.questionDefaultNo(QStringLiteral("O arquivo a.PDF já existe.\r\nDeseja substituí-lo?")));
    EXPECT_EQ(seen, QStringLiteral("O arquivo a.PDF já existe.\r\nDeseja substituí-lo?"));
    whenShown<QMessageBox>([&](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_TRUE(dialogs.question(QStringLiteral("Deseja imprimir?")));
}

TEST(MessageBoxDialogs, ConfirmGivesTheAnswerOnceTheBoxHasClosed)
{
    MessageBoxDialogs dialogs;
    for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
        QString seen;
        answerNextBox(button, &seen);
        int calls = 0;
        bool yes = false;
        bool boxOpen = true;
        dialogs.confirm(QStringLiteral("Deseja eliminar \"<b>Casa</b>\"?"), [&](bool answer) {
            ++calls;
            yes = answer;
            boxOpen = QApplication::activeModalWidget() != nullptr;
        });
        EXPECT_EQ(seen, QStringLiteral("Deseja eliminar \"<b>Casa</b>\"?"));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(yes, button == QMessageBox::Yes);
        EXPECT_FALSE(boxOpen);
    }
}

TEST(MessageBoxDialogs, WarningWaitsForOk)
{
    MessageBoxDialogs dialogs;
    QString seen;
    answerNextBox(QMessageBox::Ok, &seen);
    dialogs.warning(QStringLiteral("Atenção"));
    EXPECT_EQ(seen, QStringLiteral("Atenção"));
}

TEST(MessageBoxDialogs, SaveDialogGivesTheChosenPathOrNothing)
{
    MessageBoxDialogs dialogs;
    const QString folder = QDir::homePath();
    const QString chosen = QDir(folder).filePath(QStringLiteral("relatorio.pdf"));
    widgets::SaveFileRequest request;
    request.title = QStringLiteral("Exportar PDF");
    request.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    request.proposedName = QStringLiteral("Quantivo.pdf");
    request.folder = folder;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Exportar PDF"));
        dialog->selectFile(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.saveFileName(request), chosen);

    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_TRUE(dialogs.saveFileName(request).isEmpty());
}

TEST(MessageBoxDialogs, SaveDialogOpensWithTheFilterSuffixNameAndFolder)
{
    MessageBoxDialogs dialogs;
    QTemporaryDir folder;
    widgets::SaveFileRequest request;
    request.title = QStringLiteral("Exportar relatório como planilha");
    request.filter = QStringLiteral("Planilhas de cálculo (*.XLSx)|*.XLSx|Todos os arquivos (*.*)|*.*");
    request.defaultSuffix = QStringLiteral("XLSx");
    request.proposedName = QStringLiteral("Quantivo.XLSx");
    request.folder = folder.path();
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList({QStringLiteral("Planilhas de cálculo (*.XLSx)"),
                                                      QStringLiteral("Todos os arquivos (*.*)")}));
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("XLSx"));
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        // The caller asks about the file it will really write.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        static_cast<QDialog*>(dialog)->accept();
    });
    // Accepted as proposed: the proposed name in the folder.
    EXPECT_EQ(QFileInfo(dialogs.saveFileName(request)).fileName(), QStringLiteral("Quantivo.XLSx"));
}

TEST(MessageBoxDialogs, FiltersBecomeTheFileDialogsForm)
{
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"Arquivos Portable Document Format (*.PDF)|*.PDF|Todos os arquivos (*.*)|*.*",
         "Arquivos Portable Document Format (*.PDF);;Todos os arquivos (*.*)"},
        {"Imagens|*.png;*.jpg", "Imagens (*.png *.jpg)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageBoxDialogs::fileDialogFilter(QString::fromUtf8(c.given)), QString::fromUtf8(c.expected))
            << c.given;
}

TEST(MessageBoxDialogs, ConfirmCallsBackWithTheAnswer)
{
    MessageBoxDialogs dialogs;
    QString seen;
    std::vector<bool> answers;
    answerNextBox(QMessageBox::Yes, &seen);
    dialogs.confirm(QStringLiteral("Deseja enviar esse relatório para a impressora?"),
                    [&](bool yes) { answers.push_back(yes); });
    answerNextBox(QMessageBox::No, &seen);
    dialogs.confirm(QStringLiteral("Outra?"), [&](bool yes) { answers.push_back(yes); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST(MessageBoxDialogs, PrintRendersOnlyWhenThePrinterIsAccepted)
{
    MessageBoxDialogs dialogs;
    int rendered = 0;
    const auto render = [&](QPrinter& printer) {
        ++rendered;
        EXPECT_TRUE(printer.isValid());
    };
    whenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(dialogs.print(render));
    EXPECT_EQ(rendered, 0);

    const QString output = QDir(QDir::homePath()).filePath(QStringLiteral("impresso.pdf"));
    whenShown<QPrintDialog>([&](QPrintDialog* dialog) {
        dialog->printer()->setOutputFileName(output);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_TRUE(dialogs.print(render));
    EXPECT_EQ(rendered, 1);
}

} // namespace
