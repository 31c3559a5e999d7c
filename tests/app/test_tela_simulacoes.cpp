// Saved calculations through the real window, as a user saves, lists,
// recovers and deletes them: the files written are compared with fixtures
// written by hand (tests/storage/fixtures), and the window is closed and
// opened again between saving and recovering.
#include "tela_fixture.h"

#include "app/tabela_simulacoes.h"
#include "tests/storage/arquivos_teste.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <functional>
#include <sys/stat.h>

using namespace testes;

namespace {

const QString kFixtures = QStringLiteral(QUANTIVO_STORAGE_FIXTURES);

// Records, with every information box, whether the list was still on screen.
class Dialogos : public testing_support::FakeDialogs {
public:
    // Called after the base class has recorded the text, so a hook already sees the box counted.
    // Tests set it only around one confirmation and clear it right after, so later boxes never run
    // a lambda holding references to an older window.
    std::function<void(const QString&)> aoInformar;
    void information(const QString& t) override
    {
        // Recording comes first, so texts("information") holds the message even when the hook
        // itself checks something.
        FakeDialogs::information(t);
        if (aoInformar)
            aoInformar(t);
    }
};

// The inputs of one calculator as a user types them.
struct Entradas {
    // Selects the calculator through controles(): 1 is the Price panel, 2 is SAC, and any other
    // value gives the investment panel.
    int tipo;
    QStringList textos; // PV, n, i, PMT, FV (SAC: three); typed only where marked
    // One flag per edit position. It is ignored for SAC, which has no checkboxes, so SAC cases
    // pass {} and every edit is still typed into.
    std::array<bool, 5> marcas;
};

// Widgets of one calculator gathered by position, so tests can walk edits, checkboxes and result
// labels together. For Price and investment all three lists hold five entries at matching indexes.
// For SAC `marcas` is empty and `resultados` has four labels against three edits, so only `edits`
// may be indexed in step with the inputs.
struct Controles {
    QWidget* menu;
    QWidget* painel;
    std::vector<widgets::MoneyEdit*> edits;
    std::vector<QCheckBox*> marcas;
    std::vector<QLabel*> resultados;
    widgets::HtmlBanner* banner;
};

// Builds a fresh set of pointers from the given window, so after a restart it must be called
// again. The old pointers belong to the destroyed window.
Controles controles(app::TpTela& t, int tipo)
{
    switch (tipo) {
    case 1:
        return {t.lbPrice,
                t.lay_Price,
                {t.edPresente, t.edQtde, t.edJuros, t.edParcela, t.edFuturo},
                {t.ckPresente, t.ckQtde, t.ckJuros, t.ckParcela, t.ckFuturo},
                {t.lRes_Presente, t.lRes_Qtde, t.lRes_Juros, t.lRes_Parcela, t.lRes_Futuro},
                t.msg_Price};
    case 2:
        return {t.lbSAC,
                t.Lay_SAC,
                {t.edPresente_SAC, t.edQtde_SAC, t.edJuros_SAC},
                {},
                {t.lRes_Inicial_SACp, t.lRes_Inicial_SAC, t.lRes_Final_SACp, t.lRes_Final_SAC},
                t.msg_SAC};
    default:
        return {t.lbInvestimento,
                t.Lay_Investimento,
                {t.edPresente_Inv, t.edQtde_Inv, t.edJuros_Inv, t.edParcela_Inv, t.edFuturo_Inv},
                {t.ckPresente_Inv, t.ckQtde_Inv, t.ckJuros_Inv, t.ckParcela_Inv, t.ckFuturo_Inv},
                {t.lRes_Presente_Inv, t.lRes_Qtde_Inv, t.lRes_Juros_Inv, t.lRes_Parcela_Inv, t.lRes_Futuro_Inv},
                t.msg_Investimento};
    }
}

void preenche(app::TpTela& t, const Entradas& e)
{
    const Controles c = controles(t, e.tipo);
    for (size_t i = 0; i < c.edits.size(); ++i) {
        // A calculator without checkboxes counts every edit as marked. Example: Price with marks
        // {true,true,true,false,false} types into indexes 0–2 only, so `textos` needs just three
        // entries, and a mark set past the end of `textos` would read out of range.
        const bool marcado = c.marcas.empty() || e.marcas[i];
        // Each checkbox is set to match the case before typing, so boxes left on by an earlier
        // step are turned off as well.
        if (!c.marcas.empty())
            marca(c.marcas[i], marcado);
        if (marcado)
            digita(c.edits[i], e.textos[int(i)]);
    }
}

// Types `texto` key by key; unlike QTest::keyClicks it also types what is
// not Latin-1 ("—", "€").
void tecla(QWidget* w, const QString& texto)
{
    // Each character goes out as a press and a release whose key code is 0 and whose text is that
    // character. The widget therefore has to take the character from the event text, which is what
    // lets "—" and "€" through.
    for (const QChar c : texto) {
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &solta);
    }
}

void escreve(QLineEdit* ed, const QString& texto)
{
    // Focus, select all and Delete clear the old content first. The save panel keeps the last name
    // typed, so without this step the new text would be appended to it.
    ed->setFocus();
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Delete);
    tecla(ed, texto);
}

// Lines are separated by real Return presses, as a user would type them, with none before the
// first line. An empty list just leaves the edit cleared.
void escreve(QPlainTextEdit* ed, const QStringList& linhas)
{
    ed->setFocus();
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Delete);
    for (int i = 0; i < linhas.size(); ++i) {
        if (i > 0)
            QTest::keyClick(ed, Qt::Key_Return);
        tecla(ed, linhas[i]);
    }
}


// A file's lines with the date and time lines blanked out.
QList<QByteArray> sem_data_hora(const QByteArray& conteudo)
{
    // Splitting on '\n' leaves each '\r' on its line, so the comparison still tells CRLF from LF
    // line ends.
    QList<QByteArray> linhas = conteudo.split('\n');
    for (QByteArray& l : linhas)
        if (l.startsWith("Data=") || l.startsWith("Hora="))
            l = l.left(5);
    return linhas;
}

// Exact texts of the message boxes. The tests compare whole strings, so any change of wording or
// punctuation breaks them.
const QString kRecuperadas = QStringLiteral("Informações recuperadas com sucesso.");
const QString kMemorizadas = QStringLiteral("Informações memorizadas.");
const QString kNaoExiste = QStringLiteral("Não existe simulação previamente salva.");
const QString kNenhum = QStringLiteral("Não existem dados de cálculo salvos");

} // namespace

// Each test builds its own window over a data folder it empties itself. `avisos` lives across
// restarts, so tests call reset() before the step they check.
class Simulacoes : public TelaTest {
protected:
    // The window with the recording dialogs, and an empty data folder.
    app::TpTela& inicia()
    {
        // The old window is destroyed before the new one is built, so a second call acts as a
        // restart: the new window can learn of earlier saves only from the files on disk.
        tela.reset();
        tela = std::make_unique<app::TpTela>(avisos, app::OpcoesTela{QSize(1920, 1080), {}, programa.path()});
        tela->show();
        // The window is made active and waited for until exposed, so visibility checks and clicks
        // act on a window really on screen. EXPECT is used rather than ASSERT because this
        // function returns a reference.
        QApplication::setActiveWindow(tela.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        return *tela;
    }
    app::TpTela& inicia_vazio()
    {
        app::TpTela& t = inicia();
        // The folder is emptied after the window is built, so the listing and arquivos() see only
        // files this test writes.
        QDir(calc::Pasta_Dados).removeRecursively();
        QDir().mkpath(calc::Pasta_Dados);
        return t;
    }
    QString arquivo(const QString& nome) const { return QDir(calc::Pasta_Dados).filePath(nome); }
    // Lists files only, sorted by name, so a folder placed under a calculation's file name never
    // shows up here.
    QStringList arquivos() const { return QDir(calc::Pasta_Dados).entryList(QDir::Files, QDir::Name); }

    // Drives the named save through its panel: open it, type the name and the comment lines, then
    // confirm. The ASSERT leaves the helper early if the panel did not open, and the outcome is
    // left for the caller to check.
    void salva(app::TpTela& t, const QString& nome, const QStringList& comentarios)
    {
        clica(t.btSalvar);
        ASSERT_TRUE(t.Lay_Salvar->isVisible());
        escreve(t.sNome, nome);
        escreve(t.sComentarios, comentarios);
        clica(t.btConfirmar);
    }

    Dialogos avisos;
};

// Each calculator saved under a name with two lines of comments gives, byte
// for byte, the file written by hand, and comes back after a restart.
TEST_F(Simulacoes, SavedFileIsExactAndComesBackAfterARestart)
{
    // Each case is saved in an emptied folder and then recovered in a new window. `fixture` names
    // the hand-written file whose content must match; its file name need not equal the saved one,
    // because only contents are compared.
    const struct {
        Entradas entradas;
        QString nome;
        QStringList comentarios;
        const char* fixture;
        QStringList mostrados; // the edits after recovery
    } casos[] = {
        {{1, {"150000", "120", "1,5"}, {true, true, true, false, false}},
         "Casa nova",
         {"Entrada de 20%", "Banco A"},
         "Casa nova_PRC.DAT",
         {"150.000,00", "120", "1,500", "0,00", "0,00"}},
        {{2, {"250000", "360", "1,2"}, {}},
         "Apartamento São Paulo",
         {"Prazo máximo — 360 meses", "Taxa 1,2% € mês"},
         "Apartamento Sao Paulo_SAC.DAT",
         {"250.000,00", "360", "1,200"}},
        {{3, {"1234,56", "12", "0,5", "100"}, {true, true, true, true, false}},
         "Poupança",
         {},
         "Poupanca_INV.DAT",
         {"1.234,56", "12", "0,500", "100,00", "0,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fixture);
        avisos.reset();
        app::TpTela& t = inicia_vazio();
        Controles k = controles(t, c.entradas.tipo);
        clica(k.menu);
        // With an empty folder there is nothing to recover, so the read button starts disabled.
        EXPECT_FALSE(t.btLer->isEnabled());
        preenche(t, c.entradas);
        salva(t, c.nome, c.comentarios);
        EXPECT_EQ(avisos.texts("information"), QStringList{kMemorizadas});
        EXPECT_TRUE(k.painel->isVisible());
        EXPECT_FALSE(t.Lay_Salvar->isVisible());
        // The save panel's Tag goes back to 0 once the panel closes.
        EXPECT_EQ(app::TpTela::Tag(t.Lay_Salvar), 0);
        EXPECT_TRUE(t.btLer->isEnabled());

        // The saved file's name is the typed name followed by storage::Sufixo of the calculator
        // type. The assertion below also proves it is the only file in the folder.
        const QString salvo = arquivo(c.nome + storage::Sufixo(c.entradas.tipo));
        ASSERT_EQ(arquivos(), QStringList{QFileInfo(salvo).fileName()});
        const QByteArray escrito = le_arquivo(salvo);
        // Contents must match the fixture line for line, including CRLF ends; only the values of
        // the date and time lines are ignored.
        EXPECT_EQ(sem_data_hora(escrito), sem_data_hora(le_arquivo(QDir(kFixtures).filePath(c.fixture))));
        // The date and time left out above are checked here: the date must be today's, written as
        // dd/MM/yyyy between CRLFs, and the time must have the HH:MM:SS shape.
        const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_TRUE(escrito.contains("\r\nData=" + hoje.toLatin1() + "\r\n"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\r\nHora=\\d\\d:\\d\\d:\\d\\d\r\n"))
                        .match(QString::fromLatin1(escrito))
                        .hasMatch());

        // Restart, open the calculator, list and recover.
        avisos.reset();
        // Restart: from here on the window knows the save only through the file.
        app::TpTela& r = inicia();
        k = controles(r, c.entradas.tipo);
        clica(k.menu);
        ASSERT_TRUE(r.btLer->isEnabled());
        clica(r.btLer);
        ASSERT_TRUE(r.Lay_Recuperar->isVisible());
        EXPECT_FALSE(k.painel->isVisible());
        // While the list is open, its Tag holds the calculator type (1, 2 or 3). After recovery it
        // drops back to 0.
        EXPECT_EQ(app::TpTela::Tag(r.Lay_Recuperar), c.entradas.tipo);
        ASSERT_EQ(r.VirtualTable1->rowCount(), 1);
        EXPECT_EQ(r.VirtualTable1->Linha(0).vNome, c.nome);
        // The first row is current from the start, so confirming without clicking a row recovers
        // it.
        EXPECT_EQ(r.wwDataGrid1->currentIndex().row(), 0);

        bool lista_aberta = false;
        // Notes whether the list was still visible at the moment the confirmation box appeared.
        avisos.aoInformar = [&](const QString&) { lista_aberta = r.Lay_Recuperar->isVisible(); };
        clica(r.btConfirmar);
        avisos.aoInformar = nullptr;
        EXPECT_EQ(avisos.texts("information"), QStringList{kRecuperadas});
        EXPECT_TRUE(lista_aberta) << "the confirmation comes before the list closes";
        EXPECT_TRUE(k.painel->isVisible());
        EXPECT_FALSE(r.Lay_Recuperar->isVisible());
        EXPECT_EQ(app::TpTela::Tag(r.Lay_Recuperar), 0);
        EXPECT_TRUE(r.ly_Salvar->isVisible());
        EXPECT_FALSE(r.ly_Botoes_Config->isVisible());

        // Values come back formatted, for example "1,5" returns as "1,500" and an unmarked edit
        // shows "0,00". An edit is visible only when its mark came back on; SAC edits are always
        // visible.
        for (size_t i = 0; i < k.edits.size(); ++i) {
            EXPECT_EQ(k.edits[i]->text(), c.mostrados[int(i)]) << i;
            const bool marcado = k.marcas.empty() || c.entradas.marcas[i];
            if (!k.marcas.empty()) {
                EXPECT_EQ(k.marcas[i]->isChecked(), marcado) << i;
            }
            EXPECT_EQ(k.edits[i]->isVisible(), marcado) << i;
        }
        // No result label may show after a recovery, since results computed from other inputs
        // would not match the recovered ones.
        for (QLabel* l : k.resultados)
            EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
        EXPECT_EQ(k.banner->anchors(), QStringList{QStringLiteral("calcular")}) << "the ready banner";
    }
}

TEST_F(Simulacoes, NamesBecomeSafeFileNames)
{
    const struct {
        QString digitado, arquivo, nome, mostrado;
    } casos[] = {
        {"a/b:c", "a b c_PRC.DAT", "a/b:c", "a/b:c"},
        {"???", "_PRC.DAT", "???", "???"},
        {"  Casa  ", "Casa_PRC.DAT", "Casa", "Casa"},
        {"", "QUANTIVO_PRC.DAT", "QUANTIVO", ""},
    };
    // One window serves every case. The folder is emptied before each save, so no earlier file
    // shares the name.
    app::TpTela& t = inicia_vazio();
    clica(t.lbPrice);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        QDir(calc::Pasta_Dados).removeRecursively();
        QDir().mkpath(calc::Pasta_Dados);
        salva(t, c.digitado, {});
        // The name field shows the name trimmed, as in "  Casa  " → "Casa".
        EXPECT_EQ(t.sNome->text(), c.mostrado);
        ASSERT_EQ(arquivos(), QStringList{c.arquivo});
        EXPECT_TRUE(le_arquivo(arquivo(c.arquivo)).contains("\r\nNome=" + c.nome.toLatin1() + "\r\n"));
    }

    // A second save under the same name replaces the first.
    digita(t.edPresente, QStringLiteral("777"));
    salva(t, QString(), {QStringLiteral("segunda")});
    EXPECT_EQ(arquivos(), QStringList{"QUANTIVO_PRC.DAT"});
    const QByteArray segundo = le_arquivo(arquivo("QUANTIVO_PRC.DAT"));
    EXPECT_TRUE(segundo.contains("\r\nComentarios=segunda\r\n"));
}

// Saving twice under one name: the second save asks; Não keeps the old file
// and the save screen with what was typed, Sim replaces the file.
TEST_F(Simulacoes, SavingUnderAnExistingNameAsksFirst)
{
    app::TpTela& t = inicia_vazio();
    clica(t.lbPrice);
    preenche(t, {1, {"10000", "24", "2"}, {true, true, true, false, false}});
    salva(t, QStringLiteral("Casa"), {QStringLiteral("primeira")});
    // The first save under a name raises no question.
    EXPECT_TRUE(avisos.texts("question").isEmpty());
    EXPECT_EQ(avisos.texts("information"), QStringList{kMemorizadas});
    const QByteArray primeiro = le_arquivo(arquivo("Casa_PRC.DAT"));
    // The value is stored as the digits typed, without any formatting.
    ASSERT_TRUE(primeiro.contains("\r\nedPRESENTE=10000\r\n"));

    // The question names the trimmed name and splits its two sentences with CRLF.
    const QString pergunta = QStringLiteral("Já existe um cálculo salvo com o nome Casa.\r\nDeseja substituí-lo?");
    // Typed with a thousands separator; the file later stores it as "20000".
    digita(t.edPresente, QStringLiteral("20.000"));
    avisos.reset();
    avisos.answer = false;
    // " Casa " trims to the existing "Casa", and that is why the question is asked.
    salva(t, QStringLiteral(" Casa "), {QStringLiteral("segunda")});
    EXPECT_EQ(avisos.texts("question"), QStringList{pergunta});
    EXPECT_TRUE(avisos.texts("information").isEmpty());
    // After "Não" the old file must be unchanged byte for byte, and the panel stays open with the
    // trimmed name and the new comments.
    EXPECT_EQ(le_arquivo(arquivo("Casa_PRC.DAT")), primeiro);
    EXPECT_TRUE(t.Lay_Salvar->isVisible());
    EXPECT_EQ(t.sNome->text(), QStringLiteral("Casa"));
    EXPECT_EQ(t.sComentarios->toPlainText(), QStringLiteral("segunda"));

    avisos.reset();
    avisos.answer = true;
    // Pressing confirm again asks the same question; "Sim" then overwrites the file and closes the
    // panel.
    clica(t.btConfirmar);
    EXPECT_EQ(avisos.texts("question"), QStringList{pergunta});
    EXPECT_EQ(avisos.texts("information"), QStringList{kMemorizadas});
    EXPECT_FALSE(t.Lay_Salvar->isVisible());
    EXPECT_TRUE(t.lay_Price->isVisible());
    const QByteArray segundo = le_arquivo(arquivo("Casa_PRC.DAT"));
    // The comments line must be directly followed by the first value line.
    EXPECT_TRUE(segundo.contains("\r\nComentarios=segunda\r\nedPRESENTE=20000\r\n"));
    EXPECT_EQ(arquivos(), QStringList{"Casa_PRC.DAT"});
}

TEST_F(Simulacoes, SavePanelKeepsNameAndCommentsAndTheReportButton)
{
    app::TpTela& t = inicia_vazio();
    clica(t.lbPrice);
    preenche(t, {1, {"10000", "24", "2"}, {true, true, true, false, false}});
    // Analysing brings up the report button, btAnalise.
    clica(t.btAnalisar);
    ASSERT_TRUE(t.btAnalise->isVisible());

    // Back leaves without saving; the report button comes back.
    clica(t.btSalvar);
    EXPECT_TRUE(t.Lay_Salvar->isVisible());
    EXPECT_FALSE(t.lay_Price->isVisible());
    EXPECT_FALSE(t.btAnalise->isVisible());
    EXPECT_TRUE(t.btConfirmar->isVisible());
    EXPECT_FALSE(t.btUndo->isVisible());
    EXPECT_EQ(app::TpTela::Tag(t.Lay_Salvar), 1);
    escreve(t.sNome, QStringLiteral("Primeiro"));
    // Back writes nothing and restores the calculator and the report button. isHidden() checks
    // that Undo is not explicitly hidden.
    clica(t.btBack);
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_TRUE(t.lay_Price->isVisible());
    EXPECT_TRUE(t.btAnalise->isVisible());
    EXPECT_FALSE(t.btUndo->isHidden());

    // The banner's link confirms like the button; the report button comes back.
    clica(t.btSalvar);
    EXPECT_EQ(t.sNome->text(), QStringLiteral("Primeiro"));
    escreve(t.sComentarios, {QStringLiteral("linha 1"), QStringLiteral("linha 2")});
    // Emitting the banner's anchor "confirmacao" must save just as the Confirm button does.
    emit t.msg_Salvar->anchorClicked(QStringLiteral("confirmacao"));
    EXPECT_EQ(arquivos(), QStringList{"Primeiro_PRC.DAT"});
    // The line break typed with Return is written as the two escape tokens shown, which keeps the
    // whole value on one line of the file.
    EXPECT_TRUE(le_arquivo(arquivo("Primeiro_PRC.DAT"))
                    .contains("\r\nComentarios=linha 1/{[(#13)]}\\/{[(#10)]}\\linha 2\r\n"));
    EXPECT_TRUE(t.lay_Price->isVisible());
    EXPECT_TRUE(t.btAnalise->isVisible());
    // The report button's Tag is back to 0 after the save.
    EXPECT_EQ(app::TpTela::Tag(t.btAnalise), 0);

    // Opening it again shows what was typed last.
    clica(t.btSalvar);
    EXPECT_EQ(t.sNome->text(), QStringLiteral("Primeiro"));
    // The reopened panel shows the comment lines joined by '\n', as QPlainTextEdit returns them.
    EXPECT_EQ(t.sComentarios->toPlainText(), QStringLiteral("linha 1\nlinha 2"));
    clica(t.btBack);

    // Without a report before, none after.
    digita(t.edPresente, QStringLiteral("20000"));
    ASSERT_FALSE(t.btAnalise->isVisible());
    clica(t.btSalvar);
    clica(t.btConfirmar);
    EXPECT_FALSE(t.btAnalise->isVisible());
}

TEST_F(Simulacoes, WithoutNamedSavesEachCalculatorHasOneFile)
{
    // With named saves off, the save button writes at once, with no panel, to a single file per
    // calculator.
    calc::Nomear = false;
    app::TpTela& t = inicia_vazio();
    clica(t.lbSAC);
    EXPECT_FALSE(t.btLer->isEnabled());
    preenche(t, {2, {"50000", "100", "0,9"}, {}});
    clica(t.btSalvar);
    EXPECT_EQ(avisos.texts("information"), QStringList{kMemorizadas});
    EXPECT_TRUE(t.Lay_SAC->isVisible()) << "the screen stays";
    EXPECT_FALSE(t.Lay_Salvar->isVisible());
    EXPECT_TRUE(t.btLer->isEnabled());
    // The quick save's file and Nome= line both use "QUANTIVO". An empty comments line still sits
    // before the SAC value keys.
    ASSERT_EQ(arquivos(), QStringList{"QUANTIVO_SAC.DAT"});
    const QByteArray conteudo = le_arquivo(arquivo("QUANTIVO_SAC.DAT"));
    EXPECT_TRUE(conteudo.contains("\r\nNome=QUANTIVO\r\nData="));
    EXPECT_TRUE(conteudo.contains("\r\nComentarios=\r\nedPRESENTE_SAC=50000\r\nedQTDE_SAC=100\r\nedJUROS_SAC=0,9\r\n"));
    // The one file of the calculator is replaced without a question.
    digita(t.edPresente_SAC, QStringLiteral("60000"));
    avisos.reset();
    clica(t.btSalvar);
    EXPECT_TRUE(avisos.texts("question").isEmpty());
    EXPECT_EQ(avisos.texts("information"), QStringList{kMemorizadas});
    EXPECT_TRUE(le_arquivo(arquivo("QUANTIVO_SAC.DAT")).contains("\r\nedPRESENTE_SAC=60000\r\n"));

    // Recovered straight into the calculator, no list.
    digita(t.edPresente_SAC, QStringLiteral("1"));
    avisos.reset();
    clica(t.btLer);
    EXPECT_EQ(avisos.texts("information"), QStringList{kRecuperadas});
    EXPECT_FALSE(t.Lay_Recuperar->isVisible());
    EXPECT_EQ(t.edPresente_SAC->text(), QStringLiteral("60.000,00"));
    EXPECT_TRUE(t.btLer->isEnabled());

    // The file gone: a warning, and the button is disabled.
    ASSERT_TRUE(QFile::remove(arquivo("QUANTIVO_SAC.DAT")));
    avisos.reset();
    clica(t.btLer);
    EXPECT_EQ(avisos.texts("warning"), QStringList{kNaoExiste});
    EXPECT_FALSE(t.btLer->isEnabled());
    EXPECT_EQ(t.edPresente_SAC->text(), QStringLiteral("60.000,00"));

    // A folder in the file's place is no saved calculation either.
    // Opening the calculator does not offer it, and a press finds nothing.
    QDir().mkpath(arquivo("QUANTIVO_SAC.DAT"));
    clica(t.lbPrice);
    clica(t.lbSAC);
    EXPECT_FALSE(t.btLer->isEnabled());
    t.btLer->setEnabled(true);
    avisos.reset();
    clica(t.btLer);
    EXPECT_EQ(avisos.texts("warning"), QStringList{kNaoExiste});

    // Named saves on afterwards: the quick save is listed as "QUANTIVO".
    clica(t.lbPrice);
    preenche(t, {1, {"1000", "10", "1"}, {true, true, true, false, false}});
    clica(t.btSalvar);
    calc::Nomear = true;
    clica(t.lbPrice);
    clica(t.btLer);
    ASSERT_EQ(t.VirtualTable1->rowCount(), 1);
    EXPECT_EQ(t.VirtualTable1->Linha(0).vNome, QStringLiteral("QUANTIVO"));
}

TEST_F(Simulacoes, ListShowsNamesDatesAndCommentsAsTheFilesHaveThem)
{
    app::TpTela& t = inicia_vazio();
    // Three Price files test how names appear: surrounding spaces are trimmed, a missing or empty
    // Nome= shows the file name, and an absent date or time stays empty. The SAC file must not be
    // listed for Price.
    grava_arquivo(arquivo("1_PRC.DAT"), "Nome=  Com nome  \r\nData=16/10/2023\r\nHora=19:45:25\r\n"
                                "Comentarios=linha 1/{[(#13)]}\\/{[(#10)]}\\linha 2\r\nedPRESENTE=1\r\n");
    grava_arquivo(arquivo("2_PRC.DAT"), "Data=17/10/2023\r\nHora=08:00:00\r\nComentarios=\r\nckFUTURO=N\r\n");
    grava_arquivo(arquivo("3_PRC.DAT"), "Nome=\r\nckFUTURO=N\r\n");
    grava_arquivo(arquivo("x_SAC.DAT"), "Nome=SAC\r\n");
    clica(t.lbPrice);
    // A value typed before opening the list, so the recovery below has to replace it.
    marca(t.ckPresente, true);
    digita(t.edPresente, QStringLiteral("5"));
    clica(t.btLer);
    ASSERT_TRUE(t.Lay_Recuperar->isVisible());
    EXPECT_TRUE(t.btApagar->isVisible());
    EXPECT_TRUE(t.btConfirmar->isVisible());
    EXPECT_FALSE(t.btUndo->isVisible());
    EXPECT_FALSE(t.ly_Salvar->isVisible());

    const QAbstractItemModel* m = t.wwDataGrid1->model();
    ASSERT_EQ(m->rowCount(), 3);
    // Column 4 holds the file name. Comments show with '\n' in the model, while Linha() keeps the
    // CRLF read from the file.
    const QStringList esperado[] = {
        {"Com nome", "16/10/2023", "19:45:25", "linha 1\nlinha 2", "1_PRC.DAT"},
        {"2_PRC.DAT", "17/10/2023", "08:00:00", "", "2_PRC.DAT"},
        {"3_PRC.DAT", "", "", "", "3_PRC.DAT"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(m->data(m->index(r, c)).toString(), esperado[r][c]) << r << ',' << c;
    EXPECT_EQ(t.VirtualTable1->Linha(0).vComentarios, QStringLiteral("linha 1\r\nlinha 2"));

    // Titles, widths, the hidden file name, rows of 50, whole rows, word wrap.
    const QStringList titulos{"Descrição", "Data", "Hora", "Comentários", "vArquivo"};
    // Widths of the four visible columns. The file-name column stays in the model but is hidden.
    const int larguras[] = {140, 75, 75, 300};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), titulos[c]);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(t.wwDataGrid1->columnWidth(c), larguras[c]);
        EXPECT_FALSE(t.wwDataGrid1->isColumnHidden(c));
    }
    EXPECT_TRUE(t.wwDataGrid1->isColumnHidden(4));
    EXPECT_EQ(t.wwDataGrid1->rowHeight(0), 50);
    EXPECT_EQ(t.wwDataGrid1->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(t.wwDataGrid1->wordWrap());
    // Exactly one whole row is selected when the list opens.
    EXPECT_EQ(t.wwDataGrid1->selectionModel()->selectedRows().size(), 1);
    // The two comment lines take two lines of the cell.
    const QFontMetrics fm(t.wwDataGrid1->font());
    // Both texts are measured with the grid's font in a 290-pixel-wide box. The two-line comment
    // must be at least twice as tall as one line, which shows the '\n' in the cell really breaks
    // the line.
    const QRect uma = fm.boundingRect(QRect(0, 0, 290, 500), Qt::TextWordWrap, QStringLiteral("linha 1"));
    const QRect duas = fm.boundingRect(QRect(0, 0, 290, 500), Qt::TextWordWrap, m->data(m->index(0, 3)).toString());
    EXPECT_GE(duas.height(), 2 * uma.height());

    // Picking the second row and confirming recovers that file.
    QTest::mouseClick(t.wwDataGrid1->viewport(), Qt::LeftButton, {},
                      t.wwDataGrid1->visualRect(m->index(1, 0)).center());
    EXPECT_EQ(t.wwDataGrid1->currentIndex().row(), 1);
    clica(t.btConfirmar);
    EXPECT_EQ(avisos.texts("information"), QStringList{kRecuperadas});
    EXPECT_EQ(t.edPresente->text(), QStringLiteral("0,00")) << "2_PRC.DAT has a mark and no values";
}

TEST_F(Simulacoes, DeletingAsksAndTheLastRowClosesTheList)
{
    app::TpTela& t = inicia_vazio();
    // A name holding markup; the question must show it literally, inside quotes.
    grava_arquivo(arquivo("a_INV.DAT"), "Nome=<b>Primeiro</b>\r\nedQTDE_INV=1\r\n");
    grava_arquivo(arquivo("b_INV.DAT"), "Nome=Segundo\r\nedQTDE_INV=2\r\n");
    clica(t.lbInvestimento);
    clica(t.btLer);
    ASSERT_EQ(t.VirtualTable1->rowCount(), 2);

    // No: nothing happens. The name is asked about as typed.
    avisos.answer = false;
    clica(t.btApagar);
    EXPECT_EQ(avisos.texts("question"), QStringList{"Deseja eliminar \"<b>Primeiro</b>\"?"});
    EXPECT_EQ(arquivos(), (QStringList{"a_INV.DAT", "b_INV.DAT"}));
    EXPECT_EQ(t.VirtualTable1->rowCount(), 2);

    // Yes: the file and its row go, the other row becomes current.
    avisos.answer = true;
    // "Sim" deletes the current first row, and the remaining row becomes current.
    clica(t.btApagar);
    EXPECT_EQ(arquivos(), QStringList{"b_INV.DAT"});
    ASSERT_EQ(t.VirtualTable1->rowCount(), 1);
    EXPECT_EQ(t.wwDataGrid1->currentIndex().row(), 0);
    EXPECT_EQ(t.VirtualTable1->Linha(0).vNome, QStringLiteral("Segundo"));
    EXPECT_TRUE(t.Lay_Recuperar->isVisible());

    // A file that will not go (a folder took its place) keeps its row, silently.
    ASSERT_TRUE(QFile::remove(arquivo("b_INV.DAT")));
    QDir().mkpath(arquivo("b_INV.DAT") + "/dentro");
    avisos.reset();
    clica(t.btApagar);
    EXPECT_EQ(avisos.texts("question").size(), 1);
    EXPECT_EQ(avisos.shown.size(), 1u);
    EXPECT_EQ(t.VirtualTable1->rowCount(), 1);
    QDir(arquivo("b_INV.DAT")).removeRecursively();
    grava_arquivo(arquivo("b_INV.DAT"), "Nome=Segundo\r\n");

    // The last row: the list closes onto the calculator.
    clica(t.btApagar);
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_FALSE(t.Lay_Recuperar->isVisible());
    EXPECT_TRUE(t.Lay_Investimento->isVisible());
    EXPECT_EQ(app::TpTela::Tag(t.Lay_Recuperar), 0);
    // The read button stays enabled, and a press on the empty folder gives the "nothing saved"
    // information while the calculator stays on screen.
    EXPECT_TRUE(t.btLer->isEnabled());
    avisos.reset();
    clica(t.btLer);
    EXPECT_EQ(avisos.texts("information"), QStringList{kNenhum});
    EXPECT_TRUE(t.Lay_Investimento->isVisible());
    EXPECT_FALSE(t.Lay_Recuperar->isVisible());
}

TEST_F(Simulacoes, RecoveringWithdrawsTheResultsOfTheOldInputs)
{
    app::TpTela& t = inicia_vazio();
    clica(t.lbPrice);
    preenche(t, {1, {"10000", "24", "2"}, {true, true, true, false, false}});
    // The saved reference has marks on PV, n and i. Changing the inputs and analysing then puts
    // results and the report button on screen, so recovery has something to take away.
    salva(t, QStringLiteral("Referencia"), {});
    digita(t.edPresente, QStringLiteral("20000"));
    marca(t.ckJuros, false);
    marca(t.ckParcela, true);
    digita(t.edParcela, QStringLiteral("1000"));
    clica(t.btAnalisar);
    ASSERT_TRUE(t.lRes_Juros->isVisible());
    ASSERT_TRUE(t.btAnalise->isVisible());

    // Recovery brings back the saved marks and values, hides every result label and the report
    // button, and resets the banner to its single "calcular" link.
    clica(t.btLer);
    clica(t.btConfirmar);
    EXPECT_TRUE(t.lay_Price->isVisible());
    EXPECT_EQ(t.edPresente->text(), QStringLiteral("10.000,00"));
    EXPECT_TRUE(t.ckJuros->isChecked());
    EXPECT_FALSE(t.ckParcela->isChecked());
    EXPECT_TRUE(t.edJuros->isVisible());
    EXPECT_FALSE(t.edParcela->isVisible());
    for (QLabel* l : {t.lRes_Presente, t.lRes_Qtde, t.lRes_Juros, t.lRes_Parcela, t.lRes_Futuro})
        EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
    EXPECT_FALSE(t.btAnalise->isVisible());
    EXPECT_EQ(t.msg_Price->anchors(), QStringList{QStringLiteral("calcular")});
}

TEST_F(Simulacoes, GuidanceBannerWhenFewerThanThreeMarksComeBack)
{
    app::TpTela& t = inicia_vazio();
    // A file with a decimal point instead of a comma and few marks. The marks set on screen
    // beforehand must not produce a ready banner.
    grava_arquivo(arquivo("x_PRC.DAT"), "edPRESENTE=1.5\r\nckPRESENTE=S\r\nckJUROS=N\r\n");
    clica(t.lbPrice);
    marca(t.ckJuros, true);
    marca(t.ckQtde, true);
    marca(t.ckFuturo, true);
    clica(t.btLer);
    clica(t.btConfirmar);
    // "1.5" read from the file is shown as "1,50".
    EXPECT_EQ(t.edPresente->text(), QStringLiteral("1,50")) << "read with the other decimal separator";
    EXPECT_FALSE(t.ckJuros->isChecked());
    EXPECT_FALSE(t.edJuros->isVisible());
    // With no "calcular" link, the banner shows the guidance text instead.
    EXPECT_TRUE(t.msg_Price->anchors().isEmpty());
    EXPECT_TRUE(t.msg_Price->html().contains(QStringLiteral("Marque os valores conhecidos")));
}

// Damaged, huge and odd files in the data folder: the list and the recovery
// carry on, and what cannot be read is left out.
TEST_F(Simulacoes, BadFilesNeverStopTheListOrTheRecovery)
{
    app::TpTela& t = inicia_vazio();
    // Among the files below, only the truncated fixture, the 10 MiB comments and the
    // 100000-character name are expected in the list.
    ASSERT_TRUE(QFile::copy(QDir(kFixtures).filePath("Cortado_PRC.DAT"), arquivo("Cortado_PRC.DAT")));
    const QByteArray aleatorio = testes::bytes_aleatorios(64 * 1024, 7);
    grava_arquivo(arquivo("Aleatorio_PRC.DAT"), aleatorio);
    grava_arquivo(arquivo("Dez mega_PRC.DAT"),
          "Nome=Dez\r\nComentarios=" + QByteArray(10 * 1024 * 1024, 'c') + "\r\nedPRESENTE=7\r\nckPRESENTE=S\r\n");
    grava_arquivo(arquivo("Linha longa_PRC.DAT"), "Nome=" + QByteArray(100000, 'n') + "\r\nedQTDE=9\r\n");
    QDir().mkpath(arquivo("Pasta_PRC.DAT"));
    // A FIFO with no writer. Opening it for reading would block until a writer appears, so this
    // test finishes only if the listing gets past it without waiting on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(arquivo("Fila_PRC.DAT")).constData(), 0600), 0);
    {
        // One byte over storage::kMaiorArquivo. The file is grown with resize rather than by
        // writing its content.
        QFile enorme(arquivo("Enorme_PRC.DAT"));
        ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
        ASSERT_TRUE(enorme.resize(storage::kMaiorArquivo + 1));
    }

    clica(t.lbPrice);
    clica(t.btLer);
    ASSERT_TRUE(t.Lay_Recuperar->isVisible());
    QStringList listados;
    for (int r = 0; r < t.VirtualTable1->rowCount(); ++r)
        listados << t.VirtualTable1->Linha(r).vArquivo;
    // Random bytes hold no key of the calculator: left out like the unreadable ones.
    EXPECT_EQ(listados, (QStringList{"Cortado_PRC.DAT", "Dez mega_PRC.DAT", "Linha longa_PRC.DAT"}));
    // Row 2 holds the long name, kept to its first 100 characters.
    EXPECT_EQ(t.VirtualTable1->Linha(2).vNome, QString(100, u'n')) << "the list keeps 100 characters of a name";
    EXPECT_EQ(t.VirtualTable1->Linha(1).vComentarios.size(), 10 * 1024 * 1024);
    // The row keeps all 10 MiB of comments, but the cell shows only 1000 characters followed by
    // "…". The repaint forces that cell to be drawn.
    EXPECT_EQ(t.VirtualTable1->data(t.VirtualTable1->index(1, 3)).toString(), QString(1000, u'c') + QChar(0x2026));
    t.wwDataGrid1->viewport()->repaint();

    const struct {
        int linha;
        QString presente, qtde;
    } recuperacoes[] = {
        {0, "150.000,00", "12"},
        {1, "7,00", "0"},
        {2, "0,00", "9"},
    };
    // Each listed file is recovered in turn. Values missing from a file come back as 0, as rows 1
    // and 2 show.
    for (const auto& r : recuperacoes) {
        SCOPED_TRACE(r.linha);
        clica(t.lbPrice);
        clica(t.btLer);
        ASSERT_TRUE(t.Lay_Recuperar->isVisible());
        // The row is picked through the index directly instead of a click.
        t.wwDataGrid1->setCurrentIndex(t.VirtualTable1->index(r.linha, 0));
        avisos.reset();
        clica(t.btConfirmar);
        EXPECT_EQ(avisos.texts("information"), QStringList{kRecuperadas});
        EXPECT_EQ(t.edPresente->text(), r.presente);
        EXPECT_EQ(t.edQtde->text(), r.qtde);
    }

    // Between listing and confirming, one file grew too big and another went.
    clica(t.btLer);
    t.wwDataGrid1->setCurrentIndex(t.VirtualTable1->index(2, 0));
    {
        // The listed file grows past the size limit before confirming. Recovery must then show one
        // error whose length beyond the fixed prefix carries the reason, and the calculator stays
        // on screen.
        QFile f(arquivo("Linha longa_PRC.DAT"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(storage::kMaiorArquivo + 1));
    }
    avisos.reset();
    clica(t.btConfirmar);
    ASSERT_EQ(avisos.texts("error").size(), 1);
    EXPECT_TRUE(avisos.texts("error")[0].startsWith(QStringLiteral("Ocorreu o seguinte erro ao recuperar os dados:\r\n")));
    EXPECT_GT(avisos.texts("error")[0].size(), 50);
    EXPECT_TRUE(t.lay_Price->isVisible());

    clica(t.btLer);
    t.wwDataGrid1->setCurrentIndex(t.VirtualTable1->index(0, 0));
    ASSERT_EQ(t.VirtualTable1->Linha(0).vArquivo, QStringLiteral("Cortado_PRC.DAT"));
    // The file is deleted between listing and confirming: a warning follows and the read button is
    // disabled.
    ASSERT_TRUE(QFile::remove(arquivo("Cortado_PRC.DAT")));
    avisos.reset();
    clica(t.btConfirmar);
    EXPECT_EQ(avisos.texts("warning"), QStringList{kNaoExiste});
    EXPECT_FALSE(t.btLer->isEnabled());
    EXPECT_TRUE(t.lay_Price->isVisible());
}

// Saved files edited by hand with numbers their edits cannot hold: such a
// number comes back as no number (0), never cut to the digits that fit; the
// other values of the file come back as they are.
TEST_F(Simulacoes, NumbersThatDoNotFitTheirEditsComeBackAsZero)
{
    // With named saves off, read loads QUANTIVO_PRC.DAT straight away with no list, so each case
    // is one click.
    calc::Nomear = false;
    app::TpTela& t = inicia_vazio();
    const QByteArray base = le_arquivo(QDir(kFixtures).filePath("Casa nova_PRC.DAT"));
    const struct {
        const char* linha_velha;
        const char* linha_nova;
        QString presente, qtde, juros;
    } casos[] = {
        {"edQTDE=120", "edQTDE=2147483648", "150.000,00", "0", "1,500"},
        {"edQTDE=120", "edQTDE=1000000000", "150.000,00", "0", "1,500"},
        {"edQTDE=120", "edQTDE=1000", "150.000,00", "0", "1,500"},
        {"edQTDE=120", "edQTDE=-1", "150.000,00", "0", "1,500"},
        {"edQTDE=120", "edQTDE=1E300", "150.000,00", "0", "1,500"},
        {"edQTDE=120", "edQTDE=999", "150.000,00", "999", "1,500"},
        {"edQTDE=120", "edQTDE=0", "150.000,00", "0", "1,500"},
        {"edJUROS=1,5", "edJUROS=1,7976931348623157E308", "150.000,00", "120", "0,000"},
        {"edJUROS=1,5", "edJUROS=123456", "150.000,00", "120", "0,000"},
        {"edJUROS=1,5", "edJUROS=99999,9", "150.000,00", "120", "99999,9"},
        {"edJUROS=1,5", "edJUROS=12345,678", "150.000,00", "120", "12345,7"},
        {"edPRESENTE=150000", "edPRESENTE=1E15", "0,00", "120", "1,500"},
        {"edPRESENTE=150000", "edPRESENTE=1,7976931348623157E308", "0,00", "120", "1,500"},
        {"edPRESENTE=150000", "edPRESENTE=999999999999999", "999.999.999.999.999,00", "120", "1,500"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha_nova);
        // Each case edits a fresh copy of the fixture, so only one line differs from the base.
        grava_arquivo(arquivo("QUANTIVO_PRC.DAT"), QByteArray(base).replace(c.linha_velha, c.linha_nova));
        clica(t.lbPrice);
        // A 1 typed first, so a recovered "0,00" proves the value was replaced rather than left
        // alone.
        digita(t.edPresente, QStringLiteral("1"));
        avisos.reset();
        clica(t.btLer);
        EXPECT_EQ(avisos.texts("information"), QStringList{kRecuperadas});
        EXPECT_EQ(t.edPresente->text(), c.presente);
        EXPECT_EQ(t.edQtde->text(), c.qtde);
        EXPECT_EQ(t.edJuros->text(), c.juros);
        // The count's mark still comes back on even when its number was dropped.
        EXPECT_TRUE(t.ckQtde->isChecked());
    }

    // A count too big for its edit is no count: the request asks for one
    // instead of computing with other digits.
    grava_arquivo(arquivo("QUANTIVO_PRC.DAT"), QByteArray(base).replace("edQTDE=120", "edQTDE=2147483648"));
    clica(t.btLer);
    avisos.reset();
    clica(t.btAnalisar);
    EXPECT_EQ(avisos.texts("warning"), QStringList{QStringLiteral("Você precisa informar a quantidade de parcelas.")});
    EXPECT_FALSE(t.lRes_Parcela->isVisible());
}

// Files in which nothing of the calculation can be read are reported and
// change nothing on screen; in the list of named saves they are left out.
TEST_F(Simulacoes, FilesWithNothingOfTheCalculationAreUnreadable)
{
    const QByteArray aleatorio = testes::bytes_aleatorios(4096, 22);
    const struct {
        const char* caso;
        QByteArray conteudo;
    } casos[] = {
        {"empty", QByteArray()},
        {"random bytes", aleatorio},
        {"the first line alone", "Quantivo=1.0.23\r\n"},
        {"the listing lines alone", "Quantivo=1.0.23\r\nNome=Casa\r\nData=16/10/2023\r\nHora=19:45:25\r\n"
                                    "Comentarios=\r\nVeltrin=https://www.veltrin.com.br\r\n"},
        {"keys without readable values", "edPRESENTE=\r\nedQTDE=cento e vinte\r\nckJUROS=Sim\r\n"},
        {"another calculator's section", "edPRESENTE_SAC=50000\r\nedQTDE_SAC=100\r\nedJUROS_SAC=0,9\r\n"},
    };

    calc::Nomear = false;
    app::TpTela& t = inicia_vazio();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        grava_arquivo(arquivo("QUANTIVO_PRC.DAT"), c.conteudo);
        clica(t.lbPrice);
        // Known inputs are typed before each read, so the checks below prove a failed recovery
        // changes nothing.
        preenche(t, {1, {"10000", "24", "2"}, {true, true, true, false, false}});
        avisos.reset();
        clica(t.btLer);
        EXPECT_TRUE(avisos.texts("information").isEmpty());
        // One error box naming the file, and no success message.
        EXPECT_EQ(avisos.texts("error"), QStringList{QStringLiteral("Ocorreu o seguinte erro ao recuperar os dados:\r\n"
                                                                    "Não foi possível ler o cálculo salvo "
                                                                    "QUANTIVO_PRC.DAT.")});
        EXPECT_EQ(t.edPresente->floatValue(), 10000);
        EXPECT_EQ(t.edQtde->intValue(), 24);
        EXPECT_EQ(t.edJuros->floatValue(), 2);
        EXPECT_TRUE(t.ckJuros->isChecked());
        EXPECT_FALSE(t.ckParcela->isChecked());
    }

    // Named saves: none of them is offered, beside one good file.
    calc::Nomear = true;
    ASSERT_TRUE(QFile::remove(arquivo("QUANTIVO_PRC.DAT")));
    int i = 0;
    for (const auto& c : casos)
        grava_arquivo(arquivo(QStringLiteral("Ruim %1_PRC.DAT").arg(++i)), c.conteudo);
    clica(t.lbPrice);
    avisos.reset();
    clica(t.btLer);
    EXPECT_EQ(avisos.texts("information"), QStringList{kNenhum});
    EXPECT_FALSE(t.Lay_Recuperar->isVisible());

    // With one good file beside them, the list opens with just that file.
    ASSERT_TRUE(QFile::copy(QDir(kFixtures).filePath("Casa nova_PRC.DAT"), arquivo("Casa nova_PRC.DAT")));
    clica(t.btLer);
    ASSERT_TRUE(t.Lay_Recuperar->isVisible());
    ASSERT_EQ(t.VirtualTable1->rowCount(), 1);
    EXPECT_EQ(t.VirtualTable1->Linha(0).vArquivo, QStringLiteral("Casa nova_PRC.DAT"));
}

TEST_F(Simulacoes, SavingReportsTheSystemsReasonWhenItCannotWrite)
{
    app::TpTela& t = inicia_vazio();
    // A folder with content where the file should be, so the write must fail.
    QDir().mkpath(arquivo("Casa_PRC.DAT") + "/dentro");
    clica(t.lbPrice);
    salva(t, QStringLiteral("Casa"), {});
    ASSERT_EQ(avisos.texts("error").size(), 1);
    EXPECT_TRUE(avisos.texts("error")[0].startsWith(QStringLiteral("Ocorreu o seguinte erro ao memorizar os dados:\r\n")));
    // The fixed prefix must be followed by the system's reason, so the text runs past 50
    // characters.
    EXPECT_GT(avisos.texts("error")[0].size(), 50) << "followed by the reason";
    EXPECT_TRUE(avisos.texts("information").isEmpty());
    // The failed save leaves the folder as it was.
    EXPECT_TRUE(QFileInfo(arquivo("Casa_PRC.DAT") + "/dentro").isDir());
    EXPECT_TRUE(t.lay_Price->isVisible()) << "the panel closes whether or not the file was written";
    EXPECT_FALSE(t.Lay_Salvar->isVisible());
}

TEST(TabelaSimulacoes, FieldsAtTheirSizesAndCommentsOnTheirLines)
{
    QStringList vinte, vinte_e_cinco;
    for (int i = 1; i <= 25; ++i)
        (i <= 20 ? vinte : vinte_e_cinco) << QStringLiteral("linha %1").arg(i);
    vinte_e_cinco = vinte + vinte_e_cinco;
    const struct {
        QString comentarios, mostrado;
    } casos[] = {
        {"a\r\nb", "a\nb"},
        {"a\rb\nc", "a\nb\nc"},
        {vinte.join("\r\n"), vinte.join('\n')},
        {vinte.join("\r\n") + "\r\n", vinte.join('\n') + '\n'},
        {vinte_e_cinco.join("\r\n"), vinte.join('\n') + QChar(0x2026)},
        {QString(1500, u'x'), QString(1000, u'x') + QChar(0x2026)},
    };
    app::TabelaSimulacoes tabela;
    for (const auto& c : casos)
        tabela.Adiciona({QString(150, u'n'), "01/02/2024 extra", "08:05:09 extra", c.comentarios, QString(300, u'a')});
    for (int r = 0; r < tabela.rowCount(); ++r) {
        EXPECT_EQ(tabela.data(tabela.index(r, app::TabelaSimulacoes::vComentarios)).toString(), casos[r].mostrado) << r;
        // Linha() returns the comments exactly as given; only the displayed text is cut.
        EXPECT_EQ(tabela.Linha(r).vComentarios, casos[r].comentarios) << "kept whole";
    }
    const storage::ItemLista l = tabela.Linha(0);
    // The name is cut to 100 characters, and date and time to 10 characters each. The time shows
    // as "08:05:09 e", which means it is a cut at ten characters, not a parse.
    EXPECT_EQ(l.vNome, QString(100, u'n'));
    EXPECT_EQ(l.vData, QStringLiteral("01/02/2024"));
    EXPECT_EQ(l.vHora, QStringLiteral("08:05:09 e"));
    EXPECT_EQ(l.vArquivo, QString(300, u'a')) << "the file name is never cut";
    // A row past the end gives an empty item rather than failing.
    EXPECT_TRUE(tabela.Linha(99).vArquivo.isEmpty());
}
