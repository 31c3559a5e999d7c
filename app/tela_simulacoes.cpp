// Saved calculations: the save button and the save screen, the list of saved
// calculations with recovering and deleting, and reading a file back into
// its calculator. The file itself is storage/'s business.
#include "app/campos_salvos.h"
#include "app/tabela_simulacoes.h"
#include "app/tela.h"

#include "calc/definicoes.h"
#include "calc/fabricante.h"
#include "storage/secao_tela.h"
#include "storage/simulacao_arquivo.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QValidator>
#include <algorithm>
#include <array>
#include <cmath>

namespace app {

namespace {

constexpr std::array<int, 3> kCalculadoras{calc::Financiamento, calc::SAC, calc::Investimento};

bool Legivel(const storage::Secao& secao)
{
    return secao.chaves_lidas > 0;
}

} // namespace

void TpTela::Liga_Simulacoes()
{
    connect(btSalvar, &widgets::ImageButton::clicked, this, &TpTela::btSalvarClick);
    connect(btLer, &widgets::ImageButton::clicked, this, &TpTela::btLerClick);
    connect(btApagar, &widgets::ImageButton::clicked, this, &TpTela::btApagarClick);
}

storage::Secao TpTela::Secao_Tela(int tipo) const
{
    const Controles_Calculadora& c = Calculadora(tipo);
    storage::Secao secao;
    secao.tipo = tipo;
    for (size_t i = 0; i < c.edits.size(); ++i) {
        if (c.edits[i])
            secao.valores[i] = c.edits[i]->floatValue();
        if (c.marcas[i])
            secao.marcas[i] = c.marcas[i]->isChecked();
    }
    return secao;
}

void TpTela::Coloca_Secao(const storage::Secao& secao)
{
    // Setting them runs the input handlers: results withdrawn, each edit
    // shown or hidden by its mark.
    const Controles_Calculadora& c = Calculadora(secao.tipo);
    // A number the edit cannot hold reads as no number (0), never as the
    // digits that would fit.
    for (size_t i = 0; i < c.edits.size(); ++i)
        if (c.edits[i])
            c.edits[i]->setFloatValue(Cabe_No_Edit(*c.edits[i], secao.valores[i]) ? secao.valores[i] : 0.0);
    for (size_t i = 0; i < c.marcas.size(); ++i)
        if (c.marcas[i])
            c.marcas[i]->setChecked(secao.marcas[i]);
}

void TpTela::Retira_Resultados(int tipo)
{
    // The input handlers withdraw the results only of a calculator in view;
    // one recovered from behind the list must not come back showing the
    // results, or the report button, of the inputs it had before.
    for (QLabel* l : Calculadora(tipo).rotulos_resultado) {
        l->clear();
        l->hide();
    }
    btAnalise->hide();
    setTag(btAnalise, 0);
}

void TpTela::Grava_Simulacao(const QString& nome, const QString& comentarios)
{
    storage::Gravacao g;
    g.nome_arquivo = nome;
    g.comentarios = comentarios;
    g.quando = QDateTime::currentDateTime();
    g.versao = calc::fabricante::Versao;
    g.rodape = {calc::fabricante::NomeCurto, calc::fabricante::Site};
    for (const int tipo : kCalculadoras)
        if (Visivel(Painel_Calculadora(tipo)) || Tag(Lay_Salvar) == tipo)
            g.secoes.append(Secao_Tela(tipo));
    for (int numero = kPrimeira_Tela; TelaBase* tela = Tela_Numero(numero); ++numero)
        if (Visivel(tela->Painel()) || Tag(Lay_Salvar) == numero) {
            storage::SecaoTela secao{QLocale()};
            tela->Grava(secao);
            g.linhas_tela.append(secao.Linhas());
        }

    QString erro;
    if (!storage::Grava_Simulacao(calc::Pasta_Dados, g, QLocale(), erro)) {
        dialogs_.error(QStringLiteral("Ocorreu o seguinte erro ao memorizar os dados:\r\n") + erro);
        return;
    }
    dialogs_.information(QStringLiteral("Informações memorizadas."));
}

bool TpTela::Le_Textos_Numero(int numero)
{
    if (TelaBase* tela = Tela_Numero(numero))
        return tela->Le_Textos();
    return Le_Textos(numero);
}

void TpTela::btSalvarClick()
{
    // What is saved is what the edits show, read as numbers.
    const int numero = Numero_Visivel();
    if (!Le_Textos_Numero(numero))
        return;
    if (calc::Nomear) {
        Mostra_Tela_Salvar();
        btLer->setEnabled(true);
        return;
    }
    const QString arquivo = storage::Arquivo_Fixo(Sufixo_Numero(numero));
    if (arquivo.isEmpty())
        return;
    Grava_Simulacao(arquivo, QString());
    btLer->setEnabled(true);
}

void TpTela::Confirma_Gravacao()
{
    sNome->setText(sNome->text().trimmed());
    const QString nome = sNome->text().isEmpty() ? QStringLiteral("QUANTIVO") : sNome->text();
    const QString sufixo = Sufixo_Numero(Tag(Lay_Salvar));
    if (!sufixo.isEmpty()) {
        // Não keeps the old file, and the screen with what was typed.
        const QString arquivo = QDir(calc::Pasta_Dados).filePath(storage::Nome_Seguro(nome + sufixo));
        if (!Pode_Substituir(arquivo, QStringLiteral("Já existe um cálculo salvo com o nome ") + nome
                                          + QStringLiteral(".\r\nDeseja substituí-lo?")))
            return;
        // The editor gives its lines with LF; the file keeps CR LF.
        QString comentarios = sComentarios->toPlainText();
        comentarios.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        Grava_Simulacao(nome + sufixo, comentarios);
    }
    btBackClick();
}

bool TpTela::Legivel_Numero(const QString& texto, int numero) const
{
    if (const TelaBase* tela = Tela_Numero(numero))
        return storage::LeituraTela(texto, tela->Chaves(), QLocale()).Legiveis() > 0;
    return Legivel(storage::Le_Secao(texto, numero, QLocale()));
}

void TpTela::btLerClick()
{
    const int tipo = Numero_Visivel();
    if (tipo == 0)
        return;
    if (!calc::Nomear) {
        Recupera_Dados(true, storage::Arquivo_Fixo(Sufixo_Numero(tipo)));
        return;
    }

    VirtualTable1->Limpa();
    const QDir pasta(calc::Pasta_Dados);
    for (const QString& arquivo : storage::Arquivos_Simulacao(calc::Pasta_Dados, Sufixo_Numero(tipo))) {
        QString texto, erro;
        // A file that cannot be read, or holds nothing of the screen, is
        // left out of the list.
        if (storage::Le_Texto_Arquivo(pasta.filePath(arquivo), texto, erro) && Legivel_Numero(texto, tipo))
            VirtualTable1->Adiciona(storage::Le_Item_Lista(texto, arquivo));
    }

    if (VirtualTable1->rowCount() == 0) {
        dialogs_.information(QStringLiteral("Não existem dados de cálculo salvos"));
        return;
    }
    wwDataGrid1->setCurrentIndex(VirtualTable1->index(0, 0));
    Mostra_Tela_Recuperar();
}

void TpTela::Confirma_Recuperacao()
{
    const int linha = wwDataGrid1->currentIndex().row();
    Recupera_Dados(true, VirtualTable1->Linha(linha).vArquivo);
    btBackClick();
}

void TpTela::Recupera_Dados(bool wExibir_Mensagem, const QString& Arquivo)
{
    const QString nome = calc::Nomear ? Arquivo : storage::Arquivo_Fixo(Sufixo_Numero(Numero_Visivel()));
    if (nome.isEmpty())
        return;
    const QString caminho = QDir(calc::Pasta_Dados).filePath(nome);

    if (!QFileInfo(caminho).isFile()) {
        if (wExibir_Mensagem)
            dialogs_.warning(QStringLiteral("Não existe simulação previamente salva."));
        btLer->setEnabled(false);
        return;
    }

    QString texto, erro;
    if (!storage::Le_Texto_Arquivo(caminho, texto, erro)) {
        if (wExibir_Mensagem)
            dialogs_.error(QStringLiteral("Ocorreu o seguinte erro ao recuperar os dados:\r\n") + erro);
        return;
    }
    QList<storage::Secao> secoes;
    for (const int tipo : kCalculadoras)
        if (Visivel(Painel_Calculadora(tipo)) || Tag(Lay_Recuperar) == tipo)
            secoes.append(storage::Le_Secao(texto, tipo, QLocale()));
    std::vector<std::pair<TelaBase*, storage::LeituraTela>> leituras;
    for (int numero = kPrimeira_Tela; TelaBase* tela = Tela_Numero(numero); ++numero)
        if (Visivel(tela->Painel()) || Tag(Lay_Recuperar) == numero)
            leituras.emplace_back(tela, storage::LeituraTela(texto, tela->Chaves(), QLocale()));
    // Nothing of the calculation could be read (an empty or damaged file):
    // the screen keeps what it shows.
    const bool legivel = std::any_of(secoes.cbegin(), secoes.cend(), Legivel)
        || std::any_of(leituras.cbegin(), leituras.cend(), [](const auto& l) { return l.second.Legiveis() > 0; });
    if (!legivel) {
        if (wExibir_Mensagem)
            dialogs_.error(QStringLiteral("Ocorreu o seguinte erro ao recuperar os dados:\r\n")
                           + QStringLiteral("Não foi possível ler o cálculo salvo %1.").arg(nome));
        return;
    }
    for (const storage::Secao& secao : secoes) {
        Coloca_Secao(secao);
        Retira_Resultados(secao.tipo);
    }
    QString nota;
    for (auto& [tela, leitura] : leituras) {
        nota = tela->Recupera(leitura);
        // As for a calculator recovered from behind the list: no report
        // button for the inputs it had before.
        btAnalise->hide();
        setTag(btAnalise, 0);
    }
    if (wExibir_Mensagem)
        dialogs_.information(QStringLiteral("Informações recuperadas com sucesso.")
                             + (nota.isEmpty() ? QString() : QStringLiteral("\r\n") + nota));
    Colocar_Mensagem(0);
    btLer->setEnabled(true);
}

void TpTela::btApagarClick()
{
    if (VirtualTable1->rowCount() == 0) {
        btBackClick();
        return;
    }
    const storage::ItemLista item = VirtualTable1->Linha(wwDataGrid1->currentIndex().row());
    if (item.vArquivo.isEmpty())
        return;
    dialogs_.confirm(QStringLiteral("Deseja eliminar \"") + item.vNome + QStringLiteral("\"?"),
                     [this, arquivo = item.vArquivo](bool sim) {
                         if (!sim)
                             return;
                         // A file that will not go keeps its row, and nobody is told.
                         if (QFile::remove(QDir(calc::Pasta_Dados).filePath(arquivo))) {
                             for (int l = 0; l < VirtualTable1->rowCount(); ++l) {
                                 if (VirtualTable1->Linha(l).vArquivo != arquivo)
                                     continue;
                                 VirtualTable1->Remove(l);
                                 const int vizinha = qMin(l, VirtualTable1->rowCount() - 1);
                                 if (vizinha >= 0)
                                     wwDataGrid1->setCurrentIndex(VirtualTable1->index(vizinha, 0));
                                 break;
                             }
                         }
                         if (VirtualTable1->rowCount() == 0)
                             btBackClick();
                     });
}

} // namespace app
