// The settings screen as a user works it, the file it writes, and the file
// read at start-up.
#include "definicoes_fixture.h"

#include "app/retangulo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <cerrno>
#include <cstring>
#include <functional>

using namespace testes;

namespace {

// Exact HTML the settings banner must show while changes are pending, compared whole by
// confere_alterado, so any change to the banner markup has to be mirrored here; its "confirmacao"
// and "undo" hrefs are the ones clica_link aims at.
const QString kBannerAlterado = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Clique em <A href=\"confirmacao\"><IMG src=\"Confirmacao\" "
    "width=\"30\" height=\"30\"></A> para salvar as opções ou em <A href=\"undo\"><IMG src=\"Undo\" width=\"30\" "
    "height=\"30\"></A> para restaurar as opções anteriores</FONT></P>");

// Start of the error dialog on a failed save; the failure tests check this prefix, then look for
// the file name or the system's reason after it.
const QString kErro = QStringLiteral("Ocorreu o seguinte erro ao salvar as configurações:\r\n");

// A failed ASSERT here returns only from this helper, not from the calling test, so later checks
// in the test still run and report the fallout.
void abre_definicoes(app::TpTela& t)
{
    clica(t.lbDefinicoes);
    ASSERT_TRUE(t.Lay_Definicoes->isVisible());
}

// Clean: nothing changed since the screen opened or was confirmed.
void confere_limpo(const app::TpTela& t, const char* onde)
{
    // The "onde" tag is streamed into each failure so that the round of a loop that failed can be
    // told apart.
    EXPECT_TRUE(t.ly_Botoes_Config->isHidden()) << onde;
    EXPECT_TRUE(t.msg_Definicoes->html().isEmpty()) << onde;
}

void confere_alterado(const app::TpTela& t, const char* onde)
{
    // A changed screen needs the button row, both buttons and the banner together; any one missing
    // fails the check.
    EXPECT_TRUE(t.ly_Botoes_Config->isVisible()) << onde;
    EXPECT_TRUE(t.btConfirmar->isVisible() && t.btUndo->isVisible()) << onde;
    EXPECT_EQ(t.msg_Definicoes->html(), kBannerAlterado) << onde;
}

// Types any text, one key press per character (the test library's key
// clicks know only ASCII).
void digita_texto(QLineEdit* ed, const QString& texto)
{
    // Selecting all and deleting first makes the typed text replace the field rather than append
    // to it; an empty text therefore leaves the field empty.
    ed->setFocus();
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Delete);
    for (const QChar ch : texto) {
        // A key event with key code 0 and the character as its text carries non-ASCII symbols such
        // as € and £, which the library's key clicks cannot type.
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(ed, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(ed, &solta);
    }
}

void poe_precisao(QSpinBox* s, int valor)
{
    // Selecting all first makes the typed digits replace the old value instead of joining it.
    s->setFocus();
    s->selectAll();
    QTest::keyClicks(s, QString::number(valor));
    // Stops the helper if the spin box refused the value, for example one outside its limits.
    ASSERT_EQ(s->value(), valor);
}

// The settings controls show these values.
void confere_controles(const app::TpTela& t, const storage::Definicoes& d, const char* onde)
{
    SCOPED_TRACE(onde);
    EXPECT_EQ(t.df_Moeda->text(), d.Moeda);
    EXPECT_EQ(t.df_Precisao_Valores->value(), d.Precisao_Valores);
    EXPECT_EQ(t.df_Precisao_Percentuais->value(), d.Precisao_Percentuais);
    EXPECT_EQ(t.df_Maximizada->isChecked(), d.Maximizada);
    EXPECT_EQ(t.df_Ocultar_Menu->isChecked(), d.Ocultar);
    // Modo_Tela 0 must check the light radio button and 1 the dark one.
    EXPECT_EQ(t.df_Claro->isChecked(), d.Modo_Tela == 0);
    EXPECT_EQ(t.df_Escuro->isChecked(), d.Modo_Tela == 1);
    EXPECT_EQ(t.df_Nomear->isChecked(), d.Nomear);
}

// A real click on a link of a banner.
void clica_link(widgets::HtmlBanner* b, const QString& href)
{
    // An empty rectangle means the link is not laid out, so the helper stops rather than click on
    // empty space.
    const QRect r = b->anchorRect(href);
    ASSERT_FALSE(r.isEmpty()) << href.toStdString();
    QTest::mouseClick(b, Qt::LeftButton, {}, r.center());
}

bool maximizada(const app::TpTela& t)
{
    // windowState is a set of flags; only the maximised bit is tested, since others may be set
    // with it.
    return t.windowState() & Qt::WindowMaximized;
}

} // namespace

// A lido() result of "<no file>" is what each test here takes to mean the settings file was never
// written.
TEST_F(DefinicoesTest, WithoutAFileTheDefaultsHoldAndNothingIsWritten)
{
    app::TpTela& t = abre();
    EXPECT_EQ(calc::Moeda, QStringLiteral("R$"));
    EXPECT_EQ(calc::Precisao_Valores, 2);
    EXPECT_EQ(calc::Precisao_Percentuais, 3);
    EXPECT_TRUE(calc::Maximizada);
    EXPECT_FALSE(calc::Ocultar);
    EXPECT_EQ(calc::Modo_Tela, 0);
    EXPECT_TRUE(calc::Nomear);
    EXPECT_TRUE(maximizada(t));
    EXPECT_EQ(lido(), QByteArray("<no file>"));
}

TEST_F(DefinicoesTest, StartUpTakesEveryValueOfTheFile)
{
    // Lines end in CRLF, booleans are S or N, and the key "moeda" in lower case is still taken, so
    // key matching ignores case.
    escreve("moeda=US$\r\nVALORES=0\r\nPERCENTUAIS=1\r\nMAXIMIZADA=N\r\nOCULTAR=S\r\nTELA=1\r\nNOMEAR=N\r\n");
    app::TpTela& t = abre();
    EXPECT_EQ(calc::Moeda, QStringLiteral("US$"));
    EXPECT_FALSE(calc::Nomear);
    for (QLabel* l :
         {t.lbPresente, t.lbParcela, t.lbFuturo, t.lbPresente_SAC, t.lbPresente_Inv, t.lbParcela_Inv, t.lbFuturo_Inv})
        EXPECT_EQ(l->text(), QStringLiteral("US$")) << l->objectName().toStdString();
    // VALORES sets the decimals of the money edits and PERCENTUAIS those of the rate edits: 0 and
    // 1 here.
    EXPECT_EQ(t.edPresente_SAC->precision(), 0);
    EXPECT_EQ(t.edJuros_SAC->precision(), 1);
    EXPECT_FALSE(maximizada(t));
    EXPECT_EQ(t.centralWidget()->palette().color(QPalette::Window), QColor(0x46, 0x46, 0x46)) << "dark look";
    clica(t.lbSAC);
    // With OCULTAR=S the side menu hides itself once a calculation screen is picked.
    EXPECT_FALSE(t.Lay_Menu->isVisible()) << "the menu hides itself";
    EXPECT_EQ(t.lbPresente_SAC->text(), QStringLiteral("US$"));
}

// Control characters in the file: the symbol loses them, and a number with
// anything after it is no number, so its default holds.
TEST_F(DefinicoesTest, ControlCharactersNeverReachTheSymbolOrTheNumbers)
{
    static const char kArquivo[] = "MOEDA=U\0S$\r\nVALORES=4\0\r\nPERCENTUAIS=1\x01\r\nMAXIMIZADA=N\r\n"
                                   "OCULTAR=S\0\r\nTELA=1\0\r\nNOMEAR=N\r\n";
    // sizeof minus one keeps the embedded NULs and drops only the terminator; building from a
    // plain char pointer would stop at the first NUL.
    escreve(QByteArray(kArquivo, sizeof kArquivo - 1));
    app::TpTela& t = abre();
    // "U\0S$" becomes "US$": the control character is dropped and the rest kept.
    EXPECT_EQ(calc::Moeda, QStringLiteral("US$"));
    EXPECT_EQ(t.lbPresente->text(), QStringLiteral("US$"));
    // "4\0" and "1\x01" are rejected whole, so the defaults 2 and 3 hold.
    EXPECT_EQ(t.edPresente->precision(), 2);
    EXPECT_EQ(t.edJuros->precision(), 3);
    // The S/N flag followed by a NUL is still taken as S, unlike the numbers, while "1\0" for TELA
    // leaves the light default.
    EXPECT_TRUE(calc::Ocultar);
    EXPECT_EQ(calc::Modo_Tela, 0);
    EXPECT_NE(t.centralWidget()->palette().color(QPalette::Window), QColor(0x46, 0x46, 0x46)) << "light look";
}

TEST_F(DefinicoesTest, TheScreenOpensCleanShowingTheValuesInForce)
{
    // Set before the window opens, so the controls must mirror the values in force rather than any
    // file.
    calc::Moeda = QStringLiteral("£");
    calc::Precisao_Valores = 4;
    calc::Precisao_Percentuais = 1;
    calc::Maximizada = false;
    calc::Ocultar = true;
    calc::Modo_Tela = 1;
    calc::Nomear = false;
    app::TpTela& t = abre();
    abre_definicoes(t);
    confere_controles(t, {QStringLiteral("£"), 4, 1, false, true, 1, false}, "opened");
    // The df_Auto control stays hidden on the settings panel.
    EXPECT_FALSE(t.df_Auto->isVisible());
    confere_limpo(t, "opened");
}

TEST_F(DefinicoesTest, ControlsKeepToTheirLimits)
{
    app::TpTela& t = abre();
    abre_definicoes(t);
    digita_texto(t.df_Moeda, QStringLiteral("ABCDE"));
    // The symbol field holds at most three characters: "ABCDE" keeps "ABC".
    EXPECT_EQ(t.df_Moeda->text(), QStringLiteral("ABC"));
    // Both spin boxes run from 0 to 5: Up at 5 stays 5 and Down at 0 stays 0.
    for (QSpinBox* s : {t.df_Precisao_Valores, t.df_Precisao_Percentuais}) {
        s->setValue(5);
        QTest::keyClick(s, Qt::Key_Up);
        EXPECT_EQ(s->value(), 5);
        s->setValue(0);
        QTest::keyClick(s, Qt::Key_Down);
        EXPECT_EQ(s->value(), 0);
    }
}

TEST_F(DefinicoesTest, EveryControlMarksTheScreenChanged)
{
    app::TpTela& t = abre();
    // One window serves every round; each round reopens the settings, makes one change and leaves
    // through Back, so the clean check at the start of a round also shows that leaving discards
    // pending changes.
    const std::pair<const char*, std::function<void()>> mudancas[] = {
        {"symbol typed", [&] { QTest::keyClicks(t.df_Moeda, QStringLiteral("x")); }},
        {"symbol erased", [&] { QTest::keyClick(t.df_Moeda, Qt::Key_Backspace); }},
        {"money decimals", [&] { QTest::keyClick(t.df_Precisao_Valores, Qt::Key_Up); }},
        {"percentage decimals", [&] { QTest::keyClick(t.df_Precisao_Percentuais, Qt::Key_Down); }},
        {"maximised", [&] { clica(t.df_Maximizada); }},
        {"hide the menu", [&] { clica(t.df_Ocultar_Menu); }},
        {"dark", [&] { clica(t.df_Escuro); }},
        {"named saves", [&] { clica(t.df_Nomear); }},
    };
    for (const auto& [nome, muda] : mudancas) {
        abre_definicoes(t);
        confere_limpo(t, nome);
        // The cursor goes to the end of the field so that "x" is appended and Backspace removes
        // the last character of the symbol.
        if (std::string(nome).starts_with("symbol")) {
            t.df_Moeda->setFocus();
            t.df_Moeda->end(false);
        }
        muda();
        confere_alterado(t, nome);
        // Nothing is applied or written before the confirmation.
        EXPECT_EQ(calc::Moeda, QStringLiteral("R$")) << nome;
        EXPECT_EQ(calc::Precisao_Valores, 2) << nome;
        EXPECT_EQ(calc::Modo_Tela, 0) << nome;
        EXPECT_EQ(lido(), QByteArray("<no file>")) << nome;
        clica(t.btBack);
    }
}

TEST_F(DefinicoesTest, UndoPutsBackEveryControl)
{
    app::TpTela& t = abre();
    // Both undo routes are run, the button and the banner link, on the same window; the second
    // round starts from the state the first undo left.
    for (const bool pelo_link : {false, true}) {
        abre_definicoes(t);
        digita_texto(t.df_Moeda, QStringLiteral("€"));
        poe_precisao(t.df_Precisao_Valores, 5);
        poe_precisao(t.df_Precisao_Percentuais, 0);
        clica(t.df_Maximizada);
        clica(t.df_Ocultar_Menu);
        clica(t.df_Escuro);
        clica(t.df_Nomear);
        confere_alterado(t, "changed");
        if (pelo_link)
            clica_link(t.msg_Definicoes, QStringLiteral("undo"));
        else
            clica(t.btUndo);
        // Every control, changed above, returns to the defaults in force.
        confere_controles(t, {QStringLiteral("R$"), 2, 3, true, false, 0, true}, "undone");
        confere_limpo(t, pelo_link ? "undone by the link" : "undone by the button");
        EXPECT_TRUE(t.Lay_Definicoes->isVisible());
        EXPECT_EQ(lido(), QByteArray("<no file>"));
    }
}

TEST_F(DefinicoesTest, ConfirmingWritesTheFileAndAppliesAtOnce)
{
    app::TpTela& t = abre();
    // The window must start maximised for the later check to show that the new state waits for the
    // next start.
    ASSERT_TRUE(maximizada(t));
    abre_definicoes(t);
    digita_texto(t.df_Moeda, QStringLiteral("€"));
    poe_precisao(t.df_Precisao_Valores, 0);
    poe_precisao(t.df_Precisao_Percentuais, 1);
    clica(t.df_Maximizada);
    clica(t.df_Escuro);
    clica(t.btConfirmar);

    EXPECT_TRUE(dialogos.shown.empty());
    // The expected file gives the euro symbol as the single byte written, with the other values in
    // the order the helper takes them.
    EXPECT_EQ(lido(), linhas_definicoes("\x80", 0, 1, false, false, 1, true));
    confere_limpo(t, "confirmed");
    EXPECT_TRUE(t.Lay_Definicoes->isVisible());
    // Currency labels, edit decimals and later numbers at once.
    for (QLabel* l :
         {t.lbPresente, t.lbParcela, t.lbFuturo, t.lbPresente_SAC, t.lbPresente_Inv, t.lbParcela_Inv, t.lbFuturo_Inv})
        EXPECT_EQ(l->text(), QStringLiteral("€")) << l->objectName().toStdString();
    EXPECT_EQ(t.edPresente->precision(), 0);
    EXPECT_EQ(t.edJuros_Inv->precision(), 1);
    EXPECT_EQ(t.edQtde->text(), QStringLiteral("0")) << "the count of instalments keeps no decimals";
    // With 0 money decimals, 1234.5 rounds to 1235 and is shown with a dot between thousands after
    // the symbol and a space.
    EXPECT_EQ(t.Ret_VLR(1234.5), QStringLiteral("€ 1.235"));
    // With 1 percentage decimal, 1.25 rounds to 1,3, with a comma before the decimal.
    EXPECT_EQ(t.Ret_PER(1.25), QStringLiteral("1,3%"));
    // The look at once, the settings entry staying marked.
    EXPECT_EQ(t.centralWidget()->palette().color(QPalette::Window), QColor(0x46, 0x46, 0x46));
    // The settings entry in the side menu keeps its marked grey after the restyle.
    EXPECT_EQ(t.rtDefinicoes->fill(), QColor(0x80, 0x80, 0x80));
    // The window state only at the next start.
    EXPECT_TRUE(maximizada(t));
    // A second window is built from the file just written, so it starts not maximised and takes
    // the symbol and decimals from the file.
    app::TpTela& outra = abre();
    EXPECT_FALSE(maximizada(outra));
    EXPECT_EQ(outra.lbPresente->text(), QStringLiteral("€"));
    EXPECT_EQ(outra.edPresente_Inv->precision(), 0);
}

TEST_F(DefinicoesTest, TheSymbolIsWrittenAsTypedAndReadBackAtTheNextStart)
{
    struct Caso {
        QString digitado;
        QByteArray linha;
        // The file line holds the bytes expected for the symbol, which for the non-ASCII cases
        // differ from its UTF-8 form.
        QString dinheiro; // 10 formatted
    };
    const Caso casos[] = {
        {QString(), "", QStringLiteral(" 10,00")},
        {QStringLiteral("US$"), "US$", QStringLiteral("US$ 10,00")},
        {QStringLiteral("£"), "\xA3", QStringLiteral("£ 10,00")},
        {QStringLiteral("Ç$"), "\xC7$", QStringLiteral("Ç$ 10,00")},
    };
    for (const Caso& c : casos) {
        // The defaults are restored before each case so one case's confirmed symbol cannot leak
        // into the next; the second restore makes the values after it come only from the file read
        // at start-up.
        calc::Restaura_Padroes();
        app::TpTela& t = abre();
        abre_definicoes(t);
        digita_texto(t.df_Moeda, c.digitado);
        // The banner link confirms as the button does.
        clica_link(t.msg_Definicoes, QStringLiteral("confirmacao"));
        EXPECT_EQ(lido(), linhas_definicoes(c.linha, 2, 3, true, false, 0, true)) << c.digitado.toStdString();
        EXPECT_EQ(t.Ret_VLR(10), c.dinheiro);
        calc::Restaura_Padroes();
        app::TpTela& depois = abre();
        EXPECT_EQ(calc::Moeda, c.digitado);
        EXPECT_EQ(depois.lbFuturo_Inv->text(), c.digitado);
    }
}

TEST_F(DefinicoesTest, ConfirmingTheDefaultsWritesTheDefaultFile)
{
    app::TpTela& t = abre();
    abre_definicoes(t);
    // Dark then light leaves every value equal to the defaults, yet confirming still writes the
    // full default file.
    clica(t.df_Escuro);
    clica(t.df_Claro);
    clica(t.btConfirmar);
    EXPECT_EQ(lido(), linhas_definicoes("R$", 2, 3, true, false, 0, true));
}

TEST_F(DefinicoesTest, TheSaveAndListScreensAreNotConfirmedAsSettings)
{
    app::TpTela& t = abre();
    // The symbol is altered with the settings panel closed; the confirm button is then pressed on
    // the save and list screens, and neither may save the settings.
    t.df_Moeda->setText(QStringLiteral("X"));
    clica(t.lbPrice);
    t.Mostra_Tela_Salvar();
    ASSERT_TRUE(t.Lay_Salvar->isVisible());
    clica(t.btConfirmar);
    clica(t.lbSAC);
    t.Mostra_Tela_Recuperar();
    ASSERT_TRUE(t.Lay_Recuperar->isVisible());
    clica(t.btConfirmar);
    EXPECT_EQ(lido(), QByteArray("<no file>"));
    EXPECT_EQ(calc::Moeda, QStringLiteral("R$"));
}

// A folder below a regular file cannot be made by anyone, root included.
TEST_F(DefinicoesTest, AnUnwritableDataFolderShowsTheReasonAndKeepsTheScreenChanged)
{
    app::TpTela& t = abre();
    QTemporaryDir dir;
    QFile arquivo(dir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // Set after the window opened, so start-up used the usual folder; making a folder below a
    // regular file fails with ENOTDIR.
    calc::Pasta_Dados = dir.filePath(QStringLiteral("arquivo/QUANTIVO"));

    abre_definicoes(t);
    digita_texto(t.df_Moeda, QStringLiteral("US$"));
    clica(t.df_Escuro);
    clica(t.btConfirmar);
    const QStringList erros = dialogos.texts(QStringLiteral("error"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(kErro + QStringLiteral("Não foi possível gravar o arquivo \""))) << erros[0].toStdString();
    // The system's words, in the user's language.
    EXPECT_TRUE(erros[0].endsWith(QString::fromLocal8Bit(std::strerror(ENOTDIR)))) << erros[0].toStdString();
    confere_alterado(t, "after the failure");
    // The values taken stay in force; nothing was applied to the window.
    EXPECT_EQ(calc::Moeda, QStringLiteral("US$"));
    EXPECT_EQ(t.lbPresente->text(), QStringLiteral("R$"));
    // Though dark was chosen, the window keeps its starting colour, and the labels keep R$.
    EXPECT_EQ(t.centralWidget()->palette().color(QPalette::Window), QColor(0xF0, 0xFF, 0xFF));
}

// The data folder made immutable (chattr +i): no file can be created or
// renamed in it, even by root. The old file must survive whole.
TEST_F(DefinicoesTest, AFailedWriteLeavesTheOldFileAsItWas)
{
    const QByteArray antigo = linhas_definicoes("US$", 4, 1, true, false, 0, true);
    // The old file is written first and read at start-up, so US$ is in force before the change.
    escreve(antigo);
    app::TpTela& t = abre();
    ASSERT_EQ(calc::Moeda, QStringLiteral("US$"));
    abre_definicoes(t);
    digita_texto(t.df_Moeda, QStringLiteral("£"));

    // chattr needs privileges and filesystem support; without them the test is skipped before
    // anything is confirmed.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), pasta()}) != 0)
        GTEST_SKIP() << "chattr +i is not available here";
    struct Desfaz {
        // The destructor lifts the immutable flag however the test ends, so the fixture can clear
        // the folder; a skip returns before this object exists, when no flag was set.
        ~Desfaz() { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), pasta()}); }
    } desfaz;

    // The folder's file list before the save is compared with the list after it, to catch a
    // temporary file left behind by the failed write.
    const QStringList antes = QDir(pasta()).entryList(QDir::Files);
    clica(t.btConfirmar);
    const QStringList erros = dialogos.texts(QStringLiteral("error"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(kErro)) << erros[0].toStdString();
    // The error names the settings file with the platform's native separators.
    EXPECT_TRUE(erros[0].contains(QDir::toNativeSeparators(arquivo()))) << erros[0].toStdString();
    EXPECT_EQ(lido(), antigo);
    EXPECT_EQ(QDir(pasta()).entryList(QDir::Files), antes) << "no temporary file left behind";
    confere_alterado(t, "after the failure");
}

// Leaving the list screen through the side menu: the settings show undo, not delete.
TEST_F(DefinicoesTest, TheSettingsButtonsAfterTheListScreen)
{
    // With the menu not hiding itself, the side menu stays shown after the list screen, so the
    // settings label can still be clicked.
    calc::Ocultar = false;
    app::TpTela& t = abre();
    clica(t.lbSAC);
    t.Mostra_Tela_Recuperar();
    // The delete button shows on the list screen and must be hidden once the settings are changed.
    ASSERT_TRUE(t.btApagar->isVisible());
    abre_definicoes(t);
    clica(t.df_Nomear);
    confere_alterado(t, "changed after the list");
    EXPECT_TRUE(t.btApagar->isHidden());
}
