// Qt's standard dialogs under a Brazilian locale, with the translation the
// program installs at start-up: the question boxes answer "Sim" and "Não",
// the save dialog speaks Portuguese. Skipped where Qt's translations are not
// installed (Debian's qt6-translations-l10n).
#include "app/traducoes.h"
#include "widgets/message_box_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TraducoesQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        traducao = app::Carrega_Traducoes_Qt(*qApp, QLocale(QLocale::Portuguese, QLocale::Brazil));
        if (!traducao)
            GTEST_SKIP() << "Qt's Portuguese translation is not installed";
    }
    void TearDown() override
    {
        // The other tests of this program read Qt's texts as they come.
        if (traducao) {
            QCoreApplication::removeTranslator(traducao);
            delete traducao;
        }
    }
    QTranslator* traducao = nullptr;
};

TEST_F(TraducoesQt, QuestionBoxesAnswerSimOrNao)
{
    for (const QMessageBox::StandardButton padrao : {QMessageBox::NoButton, QMessageBox::No}) {
        std::unique_ptr<QMessageBox> caixa(widgets::MessageBoxDialogs::createBox(
            QMessageBox::Question, QStringLiteral("Deseja substituí-lo?"), nullptr, padrao));
        EXPECT_EQ(caixa->button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
        EXPECT_EQ(caixa->button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    }
    std::unique_ptr<QMessageBox> aviso(
        widgets::MessageBoxDialogs::createBox(QMessageBox::Warning, QStringLiteral("Atenção"), nullptr));
    EXPECT_EQ(aviso->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}

TEST_F(TraducoesQt, SaveDialogSpeaksPortuguese)
{
    widgets::SaveFileRequest pedido;
    pedido.title = QStringLiteral("Exportar no formato PDF");
    pedido.filter = QStringLiteral("Arquivos Portable Document Format (*.PDF)|*.PDF|Todos os arquivos (*.*)|*.*");
    pedido.defaultSuffix = QStringLiteral("PDF");
    pedido.proposedName = QStringLiteral("Quantivo.PDF");
    std::unique_ptr<QFileDialog> dialogo(widgets::MessageBoxDialogs::createSaveDialog(pedido, nullptr));
    // Qt's own dialog, as on a desktop without a native one.
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    QStringList textos;
    for (const QLabel* rotulo : dialogo->findChildren<QLabel*>())
        textos << rotulo->text();
    for (const QAbstractButton* botao : dialogo->findChild<QDialogButtonBox*>()->buttons())
        textos << botao->text();
    for (const char* ingles : {"Look in:", "File &name:", "&Save", "Cancel"})
        EXPECT_FALSE(textos.contains(QString::fromLatin1(ingles))) << ingles << " in " << textos.join(u'|').toStdString();
    for (const char* portugues : {"&Salvar", "Cancelar"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(portugues))) << portugues << " not in " << textos.join(u'|').toStdString();
}

} // namespace
