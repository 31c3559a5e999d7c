// Saving and recovering the comparison and the cash-or-instalments screen
// through the real window, as on the calculators: the files written against
// fixtures written by hand (tests/storage/fixtures), named and unnamed saves,
// the window closed and opened again in between, every control compared,
// hand-written and damaged files.
#include "telas_fixture.h"

#include "app/tabela_simulacoes.h"

#include <QTableWidget>
#include <QRadioButton>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace testes;

namespace {

const QString kFixtures = QStringLiteral(QUANTIVO_STORAGE_FIXTURES);
const QString kRecuperadas = QStringLiteral("Informações recuperadas com sucesso.");

QByteArray bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// A file's lines with the date and time lines blanked out.
QList<QByteArray> sem_data_hora(const QByteArray& conteudo)
{
    QList<QByteArray> linhas = conteudo.split('\n');
    for (QByteArray& l : linhas)
        if (l.startsWith("Data=") || l.startsWith("Hora="))
            l = l.left(5);
    return linhas;
}

// Every input control of a panel that a save keeps: edits by their text,
// boxes and options by their state, the list of payments row by row (the
// edits of the next payment to add are not part of it).
QStringList controles(const QWidget* painel)
{
    QStringList v;
    for (const QLineEdit* ed : painel->findChildren<QLineEdit*>())
        if (!ed->objectName().startsWith(QLatin1String("edExtra")))
            v << ed->objectName() + '=' + ed->text();
    for (const QAbstractButton* b : painel->findChildren<QAbstractButton*>())
        if (b->isCheckable())
            v << b->objectName() + '=' + (b->isChecked() ? 'S' : 'N');
    for (const QTableWidget* t : painel->findChildren<QTableWidget*>())
        if (t->objectName() == QLatin1String("tbExtras_Cmp"))
            for (int r = 0; r < t->rowCount(); ++r)
                v << QStringLiteral("extra%1=%2|%3|%4").arg(r).arg(t->item(r, 0)->text(), t->item(r, 1)->text(),
                                                                   t->item(r, 2)->text());
    return v;
}

} // namespace

class TelasSalvar : public TelasTest {
protected:
    void copia_fixture(const QString& fixture, const QString& nome)
    {
        QFile::remove(arquivo_dados(nome));
        ASSERT_TRUE(QFile::copy(QDir(kFixtures).filePath(fixture), arquivo_dados(nome)));
    }
    void escreve_dados(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(arquivo_dados(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    // The fixture's comparison, typed as a user would.
    void digita_oferta()
    {
        clica(tela->lbComparar);
        digita(cmp().edPresente_Cmp, "300000");
        digita(cmp().edQtde_Cmp, "360");
        digita(cmp().edJuros_Cmp, "11,5");
        clica(cmp().Ano_Cmp);
        clica(cmp().rbReduzParcela_Cmp);
        marca(cmp().ckIOF_Cmp, true);
        marca(cmp().ckTarifaFinanciada_Cmp, true);
        digita(cmp().edTarifa_Cmp, "3500");
        digita(cmp().edIOFDiario_Cmp, "0,0082");
        digita(cmp().edIOFAdicional_Cmp, "0,38");
        digita(cmp().edSeguro_Cmp, "120,50");
        inclui_extra("24", "20000", "24");
        inclui_extra("36", "5000,50", "0");
        // The dates' digits; their masks put the slashes.
        for (auto [ed, digitos] : {std::pair{cmp().edDataContrato_Cmp, "05032024"},
                                   std::pair{cmp().edPrimeiroVenc_Cmp, "20052024"}}) {
            ed->setFocus();
            ed->selectAll();
            QTest::keyClick(ed, Qt::Key_Delete);
            ed->home(false);
            QTest::keyClicks(ed, QString::fromLatin1(digitos));
        }
    }
};

// Named saves of both screens give the fixtures' lines, and after a restart
// the list brings every control back as it was, results withdrawn.
TEST_F(TelasSalvar, NamedSavesAreExactAndComeBackAfterARestart)
{
    abre();
    digita_oferta();
    clica(tela->btAnalisar);
    ASSERT_TRUE(cmp().Comparacao());
    const QStringList comparacao = controles(&cmp());
    salva("Oferta do banco", "Com FGTS");
    EXPECT_EQ(dialogos.texts("information"), QStringList{"Informações memorizadas."});
    EXPECT_TRUE(cmp().isVisible());
    EXPECT_EQ(sem_data_hora(bytes(arquivo_dados("Oferta do banco_CMP.DAT"))),
              sem_data_hora(bytes(QDir(kFixtures).filePath("Oferta do banco_CMP.DAT"))));

    preenche_avista("2700", "10", "300", true, "0,8");
    salva(QStringLiteral("Televisão"), {});
    // As the save read them.
    const QStringList avista = controles(&avs());
    EXPECT_TRUE(avista.contains(QStringLiteral("edRendimento_Avista=0,800")));
    EXPECT_EQ(sem_data_hora(bytes(arquivo_dados(QStringLiteral("Televisão_AVS.DAT")))),
              sem_data_hora(bytes(QDir(kFixtures).filePath("Televisao_AVS.DAT"))));

    abre();
    dialogos.reset();
    clica(tela->lbComparar);
    EXPECT_TRUE(tela->btLer->isEnabled());
    recupera("Oferta do banco");
    EXPECT_EQ(dialogos.texts("information"), QStringList{kRecuperadas});
    EXPECT_TRUE(cmp().isVisible());
    EXPECT_EQ(controles(&cmp()), comparacao);
    EXPECT_FALSE(cmp().Comparacao());
    EXPECT_FALSE(tela->btAnalise->isVisible());
    EXPECT_FALSE(tela->btCSV->isEnabled());
    // The list of each screen holds only its own files.
    clica(tela->btLer);
    EXPECT_EQ(tela->VirtualTable1->rowCount(), 1);
    clica(tela->btBack);

    clica(tela->lbAvista);
    recupera(QStringLiteral("Televisão"));
    EXPECT_EQ(controles(&avs()), avista);
    EXPECT_FALSE(avs().lRes_Veredito_Avista->isVisible());
}

// Without named saves each screen has one file, written and read at once.
TEST_F(TelasSalvar, WithoutNamedSavesEachScreenHasOneFile)
{
    calc::Nomear = false;
    escreve(linhas_definicoes("R$", 2, 3, true, false, 0, false));
    abre();
    clica(tela->lbComparar);
    EXPECT_FALSE(tela->btLer->isEnabled());
    digita_oferta();
    const QStringList comparacao = controles(&cmp());
    clica(tela->btSalvar);
    EXPECT_FALSE(tela->Lay_Salvar->isVisible());
    EXPECT_TRUE(QFile::exists(arquivo_dados("QUANTIVO_CMP.DAT")));
    EXPECT_TRUE(tela->btLer->isEnabled());

    preenche_avista("900", "10", "100", false, "1");
    clica(tela->btAnalisar);
    const QStringList avista = controles(&avs());
    clica(tela->btSalvar);
    EXPECT_TRUE(QFile::exists(arquivo_dados("QUANTIVO_AVS.DAT")));

    abre();
    dialogos.reset();
    clica(tela->lbComparar);
    clica(tela->btLer);
    EXPECT_EQ(controles(&cmp()), comparacao);
    clica(tela->lbAvista);
    clica(tela->btLer);
    EXPECT_EQ(controles(&avs()), avista);
    EXPECT_EQ(dialogos.texts("information"), (QStringList{kRecuperadas, kRecuperadas}));
}

// The overwrite question of a named save: Não keeps the old file.
TEST_F(TelasSalvar, SavingUnderAnExistingNameAsksFirst)
{
    abre();
    preenche_avista("2700", "10", "300", true, "0,8");
    salva("Loja", {});
    const QByteArray primeiro = bytes(arquivo_dados("Loja_AVS.DAT"));
    digita(avs().edPreco_Avista, "2500");
    dialogos.answer = false;
    salva("Loja", {});
    EXPECT_EQ(dialogos.texts("question"),
              QStringList{QStringLiteral("Já existe um cálculo salvo com o nome Loja.\r\nDeseja substituí-lo?")});
    EXPECT_EQ(bytes(arquivo_dados("Loja_AVS.DAT")), primeiro);
}

// Files written by hand with the keys, in either decimal separator; payments
// the engine would refuse stay out, and the message says how many.
TEST_F(TelasSalvar, HandWrittenAndDamagedFiles)
{
    abre();
    copia_fixture("Oferta do banco_CMP.DAT", "Oferta do banco_CMP.DAT");
    escreve_dados("Ponto_CMP.DAT", "Nome=Ponto\r\nedPRESENTE_CMP=1234.5\r\nedQTDE_CMP=24\r\nedJUROS_CMP=1.5\r\n"
                                   "modo_cmp=prazo\r\nEXTRAS_CMP=12:100.25:0;24:50:0;6:0:0;x:1:1;3:10:1.5\r\n");
    // Nothing of the screen: a number that is no number and an unknown mode.
    escreve_dados("Nada_CMP.DAT", "Nome=Nada\r\nedPRESENTE_CMP=muito\r\nMODO_CMP=ANUAL\r\n");
    // A value too long for its edit reads as 0.
    escreve_dados("Longo_CMP.DAT", "Nome=Longo\r\nedPRESENTE_CMP=1000\r\nedQTDE_CMP=1234\r\nedJUROS_CMP=1\r\n");

    clica(tela->lbComparar);
    clica(tela->btLer);
    // The unreadable file is left out of the list.
    EXPECT_EQ(tela->VirtualTable1->rowCount(), 3);
    clica(tela->btBack);

    recupera("Oferta do banco");
    EXPECT_EQ(cmp().edPresente_Cmp->text(), QStringLiteral("300.000,00"));
    EXPECT_EQ(cmp().edJuros_Cmp->text(), QStringLiteral("11,500"));
    EXPECT_TRUE(cmp().Ano_Cmp->isChecked());
    EXPECT_TRUE(cmp().rbReduzParcela_Cmp->isChecked());
    EXPECT_EQ(cmp().edIOFDiario_Cmp->text(), QStringLiteral("0,0082"));
    EXPECT_EQ(cmp().edSeguro_Cmp->text(), QStringLiteral("120,50"));
    ASSERT_EQ(cmp().Extras().size(), 2u);
    EXPECT_EQ(cmp().Extras()[1].Valor, 500050);
    EXPECT_EQ(cmp().edDataContrato_Cmp->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(cmp().edPrimeiroVenc_Cmp->text(), QStringLiteral("20/05/2024"));
    // Calculating works on what came back.
    dialogos.reset();
    clica(tela->btAnalisar);
    EXPECT_TRUE(dialogos.shown.empty());
    EXPECT_TRUE(cmp().Comparacao());

    dialogos.reset();
    recupera("Ponto");
    EXPECT_EQ(cmp().edPresente_Cmp->text(), QStringLiteral("1.234,50"));
    // No dates in the file: those shown stay.
    EXPECT_EQ(cmp().edPrimeiroVenc_Cmp->text(), QStringLiteral("20/05/2024"));
    EXPECT_TRUE(cmp().Mes_Cmp->isChecked());
    EXPECT_TRUE(cmp().rbReduzPrazo_Cmp->isChecked());
    EXPECT_FALSE(cmp().ckIOF_Cmp->isChecked());
    // 24 is the last month, 0 is no value, x is no number, 1.5 no whole month.
    ASSERT_EQ(cmp().Extras().size(), 1u);
    EXPECT_EQ(cmp().Extras()[0].Valor, 10025);
    EXPECT_EQ(dialogos.texts("information"),
              QStringList{kRecuperadas + QStringLiteral("\r\n4 amortizações extraordinárias fora das regras (mês fora "
                                                        "do prazo ou valor zero) foram deixadas de fora.")});

    recupera("Longo");
    EXPECT_EQ(cmp().edPresente_Cmp->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(cmp().edQtde_Cmp->text(), QStringLiteral("0"));

    // Without named saves the one file is read even when nothing of it can
    // be: the error, and the screen keeps what it shows.
    QFile::rename(arquivo_dados("Nada_CMP.DAT"), arquivo_dados("QUANTIVO_CMP.DAT"));
    calc::Nomear = false;
    const QStringList antes = controles(&cmp());
    dialogos.reset();
    clica(tela->btLer);
    EXPECT_EQ(dialogos.texts("error"), QStringList{QStringLiteral("Ocorreu o seguinte erro ao recuperar os dados:\r\n"
                                                                  "Não foi possível ler o cálculo salvo "
                                                                  "QUANTIVO_CMP.DAT.")});
    EXPECT_EQ(controles(&cmp()), antes);
}

// A recovery from the list withdraws the results of the inputs shown before.
TEST_F(TelasSalvar, RecoveringWithdrawsTheResults)
{
    abre();
    copia_fixture("Televisao_AVS.DAT", QStringLiteral("Televisão_AVS.DAT"));
    preenche_avista("900", "10", "100", false, "1");
    clica(tela->btAnalisar);
    ASSERT_TRUE(avs().lRes_Veredito_Avista->isVisible());
    recupera(QStringLiteral("Televisão"));
    EXPECT_FALSE(avs().lRes_Veredito_Avista->isVisible());
    EXPECT_EQ(avs().edPreco_Avista->text(), QStringLiteral("2.700,00"));
    EXPECT_TRUE(avs().ckEntrada_Avista->isChecked());
    clica(tela->btAnalisar);
    EXPECT_EQ(mostrado(avs().lRes_ValorHoje_Avista).isEmpty(), false);
}

// The house loan: a named save and the quick one keep every input, the dates
// too, and come back after a restart with no results shown.
TEST_F(TelasSalvar, HouseLoanComesBackAfterARestart)
{
    abre();
    clica(tela->findChild<QLabel*>(QStringLiteral("lbImovel")));
    auto* imo = tela->findChild<QWidget*>(QStringLiteral("Lay_Imovel"));
    ASSERT_TRUE(imo && imo->isVisible());
    const std::pair<const char*, const char*> valores[] = {
        {"edImovel_Imob", "420000"}, {"edEntrada_Imob", "84000"},  {"edFGTS_Imob", "20000"},
        {"edQtde_Imob", "240"},      {"edJuros_Imob", "10,49"},    {"edTR_Imob", "0,05"},
        {"edMIP_Imob", "0,025"},     {"edDFI_Imob", "0,004"},      {"edTaxaAdm_Imob", "25"},
        {"edRenda_Imob", "12000"},   {"edComprometimento_Imob", "28"}};
    for (const auto& [nome, texto] : valores)
        digita(imo->findChild<widgets::MoneyEdit*>(QString::fromLatin1(nome)), QString::fromLatin1(texto));
    for (const auto& [nome, texto] : {std::pair{"edContrato_Imob", "31/12/2024"}, {"edVencimento_Imob", "31/01/2025"}}) {
        auto* ed = imo->findChild<QLineEdit*>(QString::fromLatin1(nome));
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, QString::fromLatin1(texto));
    }
    // The FGTS every 24 months, lowering the instalment.
    for (const auto& [nome, texto] : {std::pair{"edExtraMes_Imob", "24"}, {"edExtraValor_Imob", "20000"},
                                      {"edExtraCada_Imob", "24"}})
        digita(imo->findChild<widgets::MoneyEdit*>(QString::fromLatin1(nome)), QString::fromLatin1(texto));
    clica(imo->findChild<QPushButton*>(QStringLiteral("btExtraIncluir_Imob")));
    clica(imo->findChild<QRadioButton*>(QStringLiteral("rbReduzParcela_Imob")));
    ASSERT_EQ(imo->findChild<QTableWidget*>(QStringLiteral("tbExtras_Imob"))->rowCount(), 1);
    clica(tela->btAnalisar);
    ASSERT_TRUE(dialogos.texts("warning").isEmpty());
    const QStringList antes = controles(imo);
    salva("Casa", {});
    EXPECT_TRUE(QFile::exists(arquivo_dados("Casa_IMO.DAT")));
    const QString texto = QString::fromUtf8(bytes(arquivo_dados("Casa_IMO.DAT")));
    EXPECT_TRUE(texto.contains(QStringLiteral("31/12/2024")));
    EXPECT_TRUE(texto.contains(QStringLiteral("MODO_IMO=PARCELA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("EXTRAS_IMO=24:20000:24"))) << texto.toStdString();

    abre();
    dialogos.reset();
    clica(tela->findChild<QLabel*>(QStringLiteral("lbImovel")));
    imo = tela->findChild<QWidget*>(QStringLiteral("Lay_Imovel"));
    EXPECT_NE(controles(imo), antes);
    recupera(QStringLiteral("Casa"));
    EXPECT_EQ(controles(imo), antes);
    EXPECT_EQ(dialogos.texts("information"), QStringList{kRecuperadas});
    EXPECT_FALSE(tela->btAnalise->isVisible());
}
