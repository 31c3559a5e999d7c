#pragma once
// Opens the real main window with the dialog fake, the settings at their
// defaults, a screen large enough not to force the window maximised, and a
// program folder of its own (so the manual's presence is the test's choice).
#include "app/tela.h"
#include "calc/definicoes.h"
#include "tests/support/fake_dialogs.h"
#include "widgets/html_banner.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace testes {

class TelaTest : public ::testing::Test {
protected:
    void SetUp() override { calc::Restaura_Padroes(); }
    void TearDown() override { calc::Restaura_Padroes(); }

    // Creates the window (the start-up runs in the constructor) and shows it.
    app::TpTela& abre(app::OpcoesTela opcoes = {})
    {
        if (!opcoes.tamanho_tela)
            opcoes.tamanho_tela = QSize(1920, 1080);
        if (!opcoes.pasta_programa)
            opcoes.pasta_programa = programa.path();
        tela.reset();
        tela = std::make_unique<app::TpTela>(dialogos, opcoes);
        tela->show();
        QApplication::setActiveWindow(tela.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        return *tela;
    }

    testing_support::FakeDialogs dialogos;
    QTemporaryDir programa;
    std::unique_ptr<app::TpTela> tela;
};

// What a user does.
inline void clica(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

inline void marca(QCheckBox* ck, bool marcado)
{
    if (ck->isChecked() != marcado)
        clica(ck);
    ASSERT_EQ(ck->isChecked(), marcado);
}

// Replaces the edit's text by typing, as a user who clicked into it would.
inline void digita(widgets::MoneyEdit* ed, const QString& texto)
{
    ed->setFocus();
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Delete);
    QTest::keyClicks(ed, texto);
}

// The financing request of the reference figures, which has a report: in the
// financing panel, PV 10 000, 24 instalments and 2 % a month marked and typed.
inline void preenche_financiamento(app::TpTela& t)
{
    for (QCheckBox* ck : {t.ckPresente, t.ckQtde, t.ckJuros})
        marca(ck, true);
    digita(t.edPresente, QStringLiteral("10000"));
    digita(t.edQtde, QStringLiteral("24"));
    digita(t.edJuros, QStringLiteral("2"));
}

// The same request, calculated.
inline void calcula_financiamento(app::TpTela& t)
{
    preenche_financiamento(t);
    clica(t.btAnalisar);
}

// The text a label shows, or "<hidden>" when it does not show.
inline QString mostrado(const QLabel* l)
{
    return l->isVisible() ? l->text() : QStringLiteral("<hidden>");
}

} // namespace testes
