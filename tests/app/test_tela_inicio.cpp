// Start-up: what the window shows, where it keeps its files, its size, and
// what a damaged calculation workbook does.
#include "tela_fixture.h"

#include <cerrno>
#include <cstring>

#include "app/retangulo.h"
#include "calc/definicoes.h"
#include "report/template_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/utsname.h>
#include <unistd.h>

using namespace testes;

// At start only the side menu may be visible, and opening the window must not have raised any
// dialog.
TEST_F(TelaTest, StartsOnTheSideMenuAlone)
{
    app::TpTela& t = abre();
    EXPECT_TRUE(t.Lay_Menu->isVisible());
    // Lay_Botoes is in this list, so the bottom bar must also be out of view at start. The
    // objectName in the failure message tells which panel broke the rule.
    for (QWidget* painel : {t.lay_Price, t.Lay_SAC, t.Lay_Investimento, t.Lay_Analise, t.Lay_Ajuda, t.Lay_Definicoes,
                            t.Lay_Salvar, t.Lay_Recuperar, t.Lay_Botoes})
        EXPECT_FALSE(painel->isVisible()) << painel->objectName().toStdString();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Quantivo"));
    // The system it runs on, as uname(2) names it ("Linux x86_64").
    utsname sistema{};
    // uname returns 0 on success. The ASSERT stops the test here on failure, before the label is
    // compared against names that were never filled in.
    ASSERT_EQ(uname(&sistema), 0);
    // The label must end with two spaces, then sysname, a space and machine, and a closing
    // parenthesis. Both names go through fromLocal8Bit, so the comparison uses the same decoding
    // the label is expected to use.
    EXPECT_EQ(t.Label10->text(), QStringLiteral("Quantivo (versão 1.0.23  %1 %2)")
                                     .arg(QString::fromLocal8Bit(sistema.sysname), QString::fromLocal8Bit(sistema.machine)));
    // The menu labels use a CRLF break, so the expected text needs "\r\n" and not a bare "\n".
    EXPECT_EQ(t.lbPrice->text(), QStringLiteral("Financiamento\r\n(juros compostos)"));
    EXPECT_EQ(t.lbSAC->text(), QStringLiteral("Financiamento\r\n(tabela SAC)"));
    EXPECT_EQ(t.lbInvestimento->text(), QStringLiteral("Investimento\r\n(juros compostos)"));
    EXPECT_EQ(t.lbVersao->text(), QStringLiteral("Quantivo"));
    // isHidden reads the widget's own hidden flag, while isVisible also depends on every parent.
    // df_Auto was hidden on purpose and btPrint was not, even though their panels are out of view.
    EXPECT_TRUE(t.df_Auto->isHidden());
    EXPECT_FALSE(t.btPrint->isHidden());
    // dialogos records every dialog the window asks for, so an empty list means start-up raised
    // nothing.
    EXPECT_TRUE(dialogos.shown.empty());
}

// Each listed name must be carried by the window itself or by some object beneath it.
TEST_F(TelaTest, EveryNamedControlCarriesItsName)
{
    app::TpTela& t = abre();
    const char* nomes[] = {"pTela",
                           "Lay_Menu",
                           "mnPrice",
                           "rtPrice",
                           "imPrice",
                           "lbPrice",
                           "mnManual",
                           "imInformacoes",
                           "lbVersao",
                           "Lay_Botoes",
                           "btBack",
                           "ly_Salvar",
                           "btSalvar",
                           "btLer",
                           "btLimpar",
                           "btAnalisar",
                           "ly_Botoes_Analise",
                           "btToFit",
                           "btToWidth",
                           "bt100",
                           "btZoomIn",
                           "btZoomOut",
                           "btPDF",
                           "btXLS",
                           "btPrint",
                           "ly_Botoes_Config",
                           "btApagar",
                           "btUndo",
                           "btConfirmar",
                           "btAnalise",
                           "Scroll_Tela",
                           "lay_Price",
                           "rt_Price",
                           "Label1",
                           "Rectangle5",
                           "Rectangle9",
                           "ckPresente",
                           "edPresente",
                           "lbPresente",
                           "lyJuros_Price",
                           "Mes_Price",
                           "Ano_Price",
                           "lRes_Futuro",
                           "rt_Price_msg",
                           "msg_Price",
                           "Lay_SAC",
                           "Ret_SAC",
                           "Label8",
                           "Rectangle16",
                           "Rectangle20",
                           "lbPresente_SAC_0",
                           "edJuros_SAC",
                           "Mes_SAC",
                           "Ano_SAC",
                           "lRes_Inicial_SACp",
                           "lRes_Final_SAC",
                           "msg_SAC",
                           "Lay_Investimento",
                           "Rt_Investimento",
                           "Label20",
                           "Rectangle22",
                           "Rectangle26",
                           "ckFuturo_Inv",
                           "lbResgate_Periodo",
                           "lyJuros_Inv",
                           "Mes_Invest",
                           "Ano_Invest",
                           "rt_Investimento_msg",
                           "msg_Investimento",
                           "Lay_Analise",
                           "FlexCelPreviewer1",
                           "Lay_Ajuda",
                           "Rectangle11",
                           "Rectangle12",
                           "Label10",
                           "lbInstrucoes",
                           "Lay_Definicoes",
                           "Ret_Config",
                           "Label2",
                           "Rectangle1",
                           "Label4",
                           "df_Moeda",
                           "Rectangle2",
                           "Label3",
                           "df_Precisao_Valores",
                           "Rectangle3",
                           "Label5",
                           "df_Precisao_Percentuais",
                           "Rectangle4",
                           "df_Maximizada",
                           "Rectangle10",
                           "df_Ocultar_Menu",
                           "Rectangle13",
                           "Label6",
                           "df_Claro",
                           "df_Escuro",
                           "df_Auto",
                           "Rectangle28",
                           "df_Nomear",
                           "msg_Definicoes",
                           "Lay_Salvar",
                           "rtSalvar",
                           "Label7",
                           "Rectangle21",
                           "sNome",
                           "Rectangle27",
                           "sComentarios",
                           "Rectangle30",
                           "msg_Salvar",
                           "Lay_Recuperar",
                           "rtRecuperar",
                           "Label50",
                           "wwDataGrid1",
                           "Rectangle65",
                           "msg_Restaurar"};
    for (const char* nome : nomes) {
        // fromLatin1 is enough because every name in the list is plain ASCII.
        const QString n = QString::fromLatin1(nome);
        // findChild searches children recursively but never the object it is called on. The
        // objectName test covers "pTela", which is the window's own name.
        EXPECT_TRUE(t.objectName() == n || t.findChild<QObject*>(n)) << nome;
    }
}

// One case: a screen size, the maximised setting, and whether the window should start maximised.
struct CasoTela {
    QSize tela;
    bool maximizada; // the setting
    bool esperado; // window starts maximised
};

class Maximizar : public TelaTest, public testing::WithParamInterface<CasoTela> { };

// Per the cases, 1280x720 and 790x1200 start maximised with the setting off. 1920x1080 starts
// maximised only when the setting is on, and 800x800 stays normal.
TEST_P(Maximizar, SmallScreensAlwaysGetTheWholeScreen)
{
    // calc::Maximizada is a global read while the window opens, so it has to be set before abre.
    calc::Maximizada = GetParam().maximizada;
    app::OpcoesTela o;
    o.tamanho_tela = GetParam().tela;
    app::TpTela& t = abre(o);
    // windowState is a set of flags, and the mask keeps only the maximised bit.
    EXPECT_EQ(bool(t.windowState() & Qt::WindowMaximized), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Telas, Maximizar,
                         testing::Values(CasoTela{{1280, 720}, false, true}, CasoTela{{1920, 1080}, false, false},
                                         CasoTela{{1920, 1080}, true, true}, CasoTela{{790, 1200}, false, true},
                                         CasoTela{{800, 800}, false, false}));

TEST_F(TelaTest, CreatesTheDataFolder)
{
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Deleting the folder first means the check below proves that opening creates it, not that an
    // earlier run left it.
    QDir(documentos + QStringLiteral("/QUANTIVO")).removeRecursively();
    abre();
    // The data folder is the documents folder joined with "QUANTIVO". With documents at
    // /home/u/Documents it is /home/u/Documents/QUANTIVO.
    EXPECT_EQ(calc::Pasta_Dados, QDir(documentos).filePath(QStringLiteral("QUANTIVO")));
    EXPECT_TRUE(QFileInfo(calc::Pasta_Dados).isDir());
}

// The system's words for an error, in the user's language as the program
// shows them ("Não é um diretório" on a Brazilian desktop).
static QString razao_do_sistema(int erro)
{
    // strerror may return a shared static buffer, so its text is converted into a QString at once.
    return QString::fromLocal8Bit(std::strerror(erro));
}

// A documents folder that cannot hold the data folder: one warning that names
// the folder and the system's reason, and the calculators still work.
TEST_F(TelaTest, DataFolderThatCannotBeWrittenWarnsOnceAndCalculationsGoOn)
{
    // QTemporaryDir deletes its tree when it goes out of scope at the end of the test.
    QTemporaryDir raiz;
    const QDir r(raiz.path());
    struct Caso {
        const char* nome;
        QString documentos;
        QString motivo;
    };
    std::vector<Caso> casos;

    // "Documents" is a file.
    QFile arquivo(r.filePath(QStringLiteral("Arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // A regular file sits where the documents folder should be. Making QUANTIVO under it fails
    // with ENOTDIR.
    casos.push_back({"file", arquivo.fileName(), razao_do_sistema(ENOTDIR)});

    // A link to nowhere.
    const QString link = r.filePath(QStringLiteral("Link"));
    // The link points at "sumiu", which is never created. The link's name still exists, so the
    // expected reason is EEXIST.
    ASSERT_TRUE(QFile::link(r.filePath(QStringLiteral("sumiu")), link));
    casos.push_back({"dangling link", link, razao_do_sistema(EEXIST)});

    // A folder without write permission (whoever runs as root writes anyway).
    const QString fechada = r.filePath(QStringLiteral("Fechada"));
    ASSERT_TRUE(r.mkdir(QStringLiteral("Fechada")));
    // The owner may read and enter the folder but not write in it, so creating QUANTIVO inside
    // fails with EACCES.
    QFile::setPermissions(fechada, QFile::ReadOwner | QFile::ExeOwner);
    // With an effective user id of 0, permission checks do not apply, so only the first two cases
    // run.
    if (::geteuid() != 0)
        casos.push_back({"read-only", fechada, razao_do_sistema(EACCES)});

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The dialog log is cleared per case so each case counts only its own warning, and exactly
        // one is required below.
        dialogos.reset();
        app::OpcoesTela o;
        o.pasta_documentos = c.documentos;
        app::TpTela& t = abre(o);
        const QString pasta = QDir(c.documentos).filePath(QStringLiteral("QUANTIVO"));
        // Pasta_Dados is set to the intended path even though the folder could not be made.
        EXPECT_EQ(calc::Pasta_Dados, pasta);
        ASSERT_EQ(dialogos.shown.size(), 1u);
        const QString aviso = dialogos.texts(QStringLiteral("warning")).value(0);
        // The warning shows the path with native separators, so the expected path is converted the
        // same way on every platform.
        EXPECT_TRUE(aviso.contains(QDir::toNativeSeparators(pasta))) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains(c.motivo)) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains(QStringLiteral("não poderão ser salvos nesta sessão"))) << aviso.toStdString();

        // This second reset separates the start-up warning from anything the calculation might
        // show.
        dialogos.reset();
        clica(t.lbPrice);
        calcula_financiamento(t);
        EXPECT_TRUE(dialogos.shown.empty());
        // With the default currency and two decimals, the financing result reads "R$ 528,71".
        EXPECT_EQ(mostrado(t.lRes_Parcela), QStringLiteral("R$ 528,71"));
        EXPECT_TRUE(t.btAnalise->isVisible());
    }
    // Write permission is restored so QTemporaryDir can remove the folder when it is destroyed.
    QFile::setPermissions(fechada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(TelaTest, DataFolderAlreadyThereOrCreatedGivesNoWarning)
{
    QTemporaryDir raiz;
    app::OpcoesTela o;
    o.pasta_documentos = raiz.filePath(QStringLiteral("sem/pais"));  // parents created too
    abre(o);
    EXPECT_TRUE(QFileInfo(calc::Pasta_Dados).isDir());
    EXPECT_TRUE(dialogos.shown.empty());
    // No probe file is left behind.
    EXPECT_TRUE(QDir(calc::Pasta_Dados).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // A second opening, with the folder now present, must stay silent as well.
    abre(o);
    EXPECT_TRUE(dialogos.shown.empty());
}

TEST_F(TelaTest, ManualEntryShowsOnlyWithTheManual)
{
    app::TpTela& sem = abre();
    EXPECT_TRUE(sem.mnManual->isHidden());

    // The manual is looked for by file name inside programa's path.
    const QString manual = QDir(programa.path()).filePath(QStringLiteral("Quantivo.pdf"));
    QFile f(manual);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only a PDF header is written, because the test needs the file to exist, not to be a readable
    // document.
    f.write("%PDF-1.4\n");
    f.close();
    // The first window started without the file and hid the entry. A new window is opened so
    // start-up sees the file.
    app::TpTela& t = abre();
    EXPECT_EQ(calc::Arquivo_Manual, manual);
    EXPECT_FALSE(t.mnManual->isHidden());

    // Opening it changes no screen and marks no entry.
    clica(t.lbManual);
    // dialogos.opened lists the files handed over to be opened, with no viewer started.
    EXPECT_EQ(dialogos.opened, QStringList{manual});
    EXPECT_TRUE(t.Lay_Botoes->isHidden());
    // rtManual stays white, unlike the entries for screens, which turn yellow when chosen.
    EXPECT_EQ(t.rtManual->fill(), QColor(Qt::white));

    // No program on the desktop takes PDF files: the user is told which file
    // the manual is. F1 opens it as the entry does.
    dialogos.reset();
    // With openSucceeds false, the recorded open reports failure, and that failure leads to the
    // warning below.
    dialogos.openSucceeds = false;
    QTest::keyClick(&t, Qt::Key_F1);
    EXPECT_EQ(dialogos.opened, QStringList{manual});
    // The message breaks with CRLF and places the path on a line of its own.
    EXPECT_EQ(dialogos.texts(QStringLiteral("warning")),
              QStringList{QStringLiteral("Não foi possível abrir o manual de uso:\r\n") + manual
                          + QStringLiteral("\r\n\r\nInstale um programa para ver arquivos PDF ou abra esse arquivo "
                                           "com o programa de sua preferência.")});
    dialogos.openSucceeds = true;

    // Gone since start-up: the entry disappears and nothing is opened.
    QFile::remove(manual);
    dialogos.reset();
    // The click checks for the file again, so a manual deleted after start-up hides the entry
    // instead of being opened.
    clica(t.imManual);
    EXPECT_TRUE(t.mnManual->isHidden());
    EXPECT_TRUE(dialogos.shown.empty());
}

TEST_F(TelaTest, DamagedCalculationWorkbookWarnsTwiceThenOpens)
{
    app::OpcoesTela o;
    // texto_core replaces the calculation workbook the window reads at start.
    o.texto_core = QStringLiteral("UEsDBBQAAAAIAN"); // a cut-off archive
    app::TpTela& t = abre(o);
    const QStringList avisos = dialogos.texts(QStringLiteral("warning"));
    // Exactly two warnings are expected: first the template loader's, starting with
    // report::Aviso_Template, then the calculation module's own message.
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_EQ(dialogos.shown.size(), 2u);
    EXPECT_TRUE(avisos[0].startsWith(report::Aviso_Template)) << avisos[0].toStdString();
    EXPECT_EQ(avisos[1], QStringLiteral("Não foi possível inicializar o modulo de cálculo desta aplicação"));
    // After both warnings the window still rests on its menu, with the bottom bar hidden.
    EXPECT_TRUE(t.Lay_Menu->isVisible());
    EXPECT_TRUE(t.Lay_Botoes->isHidden());
}

TEST_F(TelaTest, SettingsReachTheCalculatorsAtStart)
{
    // These settings are globals applied while the window opens, so they must be set before abre.
    calc::Moeda = QStringLiteral("US$");
    calc::Precisao_Valores = 0;
    calc::Precisao_Percentuais = 1;
    app::TpTela& t = abre();
    for (QLabel* l :
         {t.lbPresente, t.lbParcela, t.lbFuturo, t.lbPresente_SAC, t.lbPresente_Inv, t.lbParcela_Inv, t.lbFuturo_Inv})
        EXPECT_EQ(l->text(), QStringLiteral("US$")) << l->objectName().toStdString();
    for (widgets::MoneyEdit* ed :
         {t.edPresente, t.edParcela, t.edFuturo, t.edPresente_SAC, t.edPresente_Inv, t.edParcela_Inv, t.edFuturo_Inv}) {
        EXPECT_EQ(ed->precision(), 0);
        // Precision 0 gives "0" with no decimal comma. The default of two decimals gives "0,00",
        // as the next test expects.
        EXPECT_EQ(ed->text(), QStringLiteral("0")) << ed->objectName().toStdString();
    }
    for (widgets::MoneyEdit* ed : {t.edJuros, t.edJuros_SAC, t.edJuros_Inv})
        EXPECT_EQ(ed->text(), QStringLiteral("0,0")) << ed->objectName().toStdString();
    // Applying the settings at start leaves the formatting cache empty.
    EXPECT_TRUE(calc::Formato_Valor_Cache.isEmpty());
}

TEST_F(TelaTest, CalculatorsStartUnmarkedAndZero)
{
    app::TpTela& t = abre();
    for (QCheckBox* ck : {t.ckPresente, t.ckQtde, t.ckJuros, t.ckParcela, t.ckFuturo, t.ckPresente_Inv, t.ckQtde_Inv,
                          t.ckJuros_Inv, t.ckParcela_Inv, t.ckFuturo_Inv})
        EXPECT_FALSE(ck->isChecked()) << ck->objectName().toStdString();
    // The casts give the initializer list a single element type, because the entries mix edits,
    // labels and container widgets.
    for (QWidget* w :
         {static_cast<QWidget*>(t.edPresente), static_cast<QWidget*>(t.lbPresente), static_cast<QWidget*>(t.edQtde_Inv),
          static_cast<QWidget*>(t.lbResgate_Periodo), t.lyJuros_Price, t.lyJuros_Inv})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // The defaults are money with two decimals, counts with none and rates with three, all using a
    // decimal comma.
    EXPECT_EQ(t.edPresente->text(), QStringLiteral("0,00"));
    EXPECT_EQ(t.edQtde->text(), QStringLiteral("0"));
    EXPECT_EQ(t.edJuros->text(), QStringLiteral("0,000"));
    EXPECT_EQ(t.edPresente_SAC->text(), QStringLiteral("0,00"));
    EXPECT_EQ(t.edFuturo_Inv->text(), QStringLiteral("0,00"));
    // All three calculators start with the month period chosen.
    EXPECT_TRUE(t.Mes_Price->isChecked() && t.Mes_SAC->isChecked() && t.Mes_Invest->isChecked());
}

TEST_F(TelaTest, InstructionsNameTheMakerAndItsSite)
{
    app::TpTela& t = abre();
    const QString texto = t.lbInstrucoes->text();
    // The text is HTML. Only fixed fragments are matched, so the wording between them may change.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("<B><FONT size=\"16\" color=\"#FF0000\">Instruções:</FONT></B><BR>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("O Quantivo também está disponível para macOS e iOS </FONT><BR><BR>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<FONT size=\"16\" color=\"#108407\"><B>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Para informações adicionais visite: <A href=\"https://")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("</FONT><BR>")));
}
