#include "storage/simulacao_arquivo.h"

#include <QDir>
#include <cmath>

namespace storage {

namespace {

const QString kMarcaLF = QStringLiteral("/{[(#10)]}\\");
const QString kMarcaCR = QStringLiteral("/{[(#13)]}\\");

// The keys of a calculator's section, in the order they are written.
struct Chaves {
    QStringList valores;
    QStringList marcas;
};

Chaves Chaves_Secao(int tipo)
{
    switch (tipo) {
    case Financiamento:
        return {{"edPRESENTE", "edQTDE", "edJUROS", "edPARCELA", "edFUTURO"},
                {"ckPRESENTE", "ckQTDE", "ckJUROS", "ckPARCELA", "ckFUTURO"}};
    case SAC:
        return {{"edPRESENTE_SAC", "edQTDE_SAC", "edJUROS_SAC"}, {}};
    case Investimento:
        return {{"edPRESENTE_INV", "edQTDE_INV", "edJUROS_INV", "edPARCELA_INV", "edFUTURO_INV"},
                {"ckPRESENTE_INV", "ckQTDE_INV", "ckJUROS_INV", "ckPARCELA_INV", "ckFUTURO_INV"}};
    default:
        return {};
    }
}

// Blanks and control characters off both ends.
QString Apara(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= u' ')
        --fim;
    return texto.sliced(inicio, fim - inicio);
}

// The separator a regional format puts between its fields ("dd/MM/yyyy"
// gives "/"), or `padrao` when it shows none.
QChar Separador(const QString& formato, QChar padrao)
{
    bool citado = false;
    for (const QChar c : formato) {
        if (c == u'\'') {
            citado = !citado;
            continue;
        }
        if (!citado && !c.isLetter() && !c.isSpace())
            return c;
    }
    return padrao;
}

// A field of a date or time in two digits (the year in four).
QString Digitos(int valor, int largura = 2)
{
    return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0'));
}

QString Data_Regional(const QDateTime& quando, const QLocale& local)
{
    const QChar sep = Separador(local.dateFormat(QLocale::ShortFormat), u'/');
    const QDate d = quando.date();
    return Digitos(d.day()) + sep + Digitos(d.month()) + sep + Digitos(d.year(), 4);
}

QString Hora_Regional(const QDateTime& quando, const QLocale& local)
{
    const QChar sep = Separador(local.timeFormat(QLocale::ShortFormat), u':');
    const QTime t = quando.time();
    return Digitos(t.hour()) + sep + Digitos(t.minute()) + sep + Digitos(t.second());
}

std::optional<double> Le_Numero_Com(QStringView texto, QChar decimal)
{
    // [+-] digits [decimal digits] [(e|E) [+-] digits], with a digit in the mantissa.
    QByteArray c;
    c.reserve(texto.size());
    qsizetype i = 0;
    const qsizetype n = texto.size();
    auto digitos = [&] {
        const qsizetype antes = i;
        while (i < n && texto[i] >= u'0' && texto[i] <= u'9')
            c.append(char(texto[i++].unicode()));
        return i - antes;
    };
    if (i < n && (texto[i] == u'+' || texto[i] == u'-'))
        c.append(char(texto[i++].unicode()));
    qsizetype mantissa = digitos();
    if (i < n && texto[i] == decimal) {
        c.append('.');
        ++i;
        mantissa += digitos();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < n && (texto[i] == u'e' || texto[i] == u'E')) {
        c.append('e');
        ++i;
        if (i < n && (texto[i] == u'+' || texto[i] == u'-'))
            c.append(char(texto[i++].unicode()));
        if (digitos() == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double valor = c.toDouble(&ok);
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

} // namespace

QString Sufixo(int tipo)
{
    switch (tipo) {
    case Financiamento:
        return QStringLiteral("_PRC.DAT");
    case SAC:
        return QStringLiteral("_SAC.DAT");
    case Investimento:
        return QStringLiteral("_INV.DAT");
    default:
        return {};
    }
}

QString Arquivo_Fixo(int tipo)
{
    return Arquivo_Fixo(Sufixo(tipo));
}

QString Padrao_Busca(int tipo)
{
    return Padrao_Busca(Sufixo(tipo));
}

QString Arquivo_Fixo(const QString& sufixo)
{
    return sufixo.isEmpty() ? QString() : QStringLiteral("QUANTIVO") + sufixo;
}

QString Padrao_Busca(const QString& sufixo)
{
    return sufixo.isEmpty() ? QString() : QLatin1Char('*') + sufixo;
}

QString Nome_Seguro(const QString& nome_arquivo)
{
    static const QString proibidos = QStringLiteral("\"*/:<>?\\|");
    QString nome = nome_arquivo;
    for (QChar& c : nome)
        if (c.unicode() < 32 || proibidos.contains(c))
            c = u' ';
    return Apara(nome);
}

QString Numero_Geral(double valor, QChar decimal)
{
    if (!std::isfinite(valor) || valor == 0.0)
        return QStringLiteral("0");
    // 15 significant digits: "d.dddddddddddddde±x".
    QString e = QString::number(std::fabs(valor), 'e', 14);
    // Within a hair of the largest double the rounding goes beyond it, and the
    // text would read back as no number: those few take the digits below.
    if (!std::isfinite(e.toDouble()))
        e = QString::number(std::fabs(valor) * (1 - 1e-15), 'e', 14);
    const qsizetype pos_e = e.indexOf(u'e');
    QString digitos = e.left(pos_e);
    digitos.remove(u'.');
    const int expoente = e.mid(pos_e + 1).toInt();
    while (digitos.size() > 1 && digitos.endsWith(u'0'))
        digitos.chop(1);

    QString texto = valor < 0 ? QStringLiteral("-") : QString();
    if (expoente >= 15 || expoente < -5) {
        texto += digitos.at(0);
        if (digitos.size() > 1)
            texto += decimal + digitos.mid(1);
        texto += QLatin1Char('E') + QString::number(expoente);
    } else if (expoente >= 0) {
        const qsizetype inteiros = expoente + 1;
        if (digitos.size() <= inteiros)
            texto += digitos + QString(inteiros - digitos.size(), u'0');
        else
            texto += digitos.left(inteiros) + decimal + digitos.mid(inteiros);
    } else {
        texto += QLatin1Char('0') + decimal + QString(-expoente - 1, u'0') + digitos;
    }
    return texto;
}

std::optional<double> Le_Numero(QStringView texto, QChar decimal)
{
    texto = texto.trimmed();
    if (const auto valor = Le_Numero_Com(texto, decimal))
        return valor;
    // Written under the other separator: the writer never groups thousands,
    // so a point or a comma can only be the decimal separator.
    for (const QChar outro : {QChar(u','), QChar(u'.')})
        if (outro != decimal)
            if (const auto valor = Le_Numero_Com(texto, outro))
                return valor;
    return std::nullopt;
}

QString Comentarios_Em_Linha(const QString& comentarios)
{
    QString linha = comentarios;
    linha.replace(QLatin1Char('\n'), kMarcaLF);
    linha.replace(QLatin1Char('\r'), kMarcaCR);
    return linha;
}

QString Comentarios_De_Linha(const QString& linha)
{
    QString comentarios = linha;
    comentarios.replace(kMarcaLF, QStringLiteral("\n"));
    comentarios.replace(kMarcaCR, QStringLiteral("\r"));
    return comentarios;
}

QByteArray Monta_Simulacao(const Gravacao& g, const QLocale& local)
{
    const QChar decimal = local.decimalPoint().at(0);
    QList<Linha> linhas{
        {QStringLiteral("Quantivo"), g.versao},
        {QStringLiteral("Nome"), g.nome_arquivo.left(qMax<qsizetype>(0, g.nome_arquivo.size() - 8))},
        {QStringLiteral("Data"), Data_Regional(g.quando, local)},
        {QStringLiteral("Hora"), Hora_Regional(g.quando, local)},
        {QStringLiteral("Comentarios"), Comentarios_Em_Linha(g.comentarios)},
    };
    for (const Secao& s : g.secoes) {
        const Chaves chaves = Chaves_Secao(s.tipo);
        for (qsizetype i = 0; i < chaves.valores.size(); ++i)
            linhas.append({chaves.valores.at(i), Numero_Geral(s.valores.at(i), decimal)});
        for (qsizetype i = 0; i < chaves.marcas.size(); ++i)
            linhas.append({chaves.marcas.at(i), s.marcas.at(i) ? QStringLiteral("S") : QStringLiteral("N")});
    }
    linhas.append(g.linhas_tela);
    linhas.append(g.rodape);
    return Codifica_Linhas(linhas);
}

bool Grava_Simulacao(const QString& pasta, const Gravacao& gravacao, const QLocale& local, QString& erro)
{
    const QString caminho = QDir(pasta).filePath(Nome_Seguro(gravacao.nome_arquivo));
    return Grava_Arquivo(caminho, Monta_Simulacao(gravacao, local), erro);
}

ItemLista Le_Item_Lista(const QString& texto, const QString& arquivo)
{
    const QStringList chaves{QStringLiteral("Nome"), QStringLiteral("Data"), QStringLiteral("Hora"),
                             QStringLiteral("Comentarios")};
    const QHash<QString, QString> v = Le_Valores(texto, chaves);
    ItemLista item;
    item.vNome = Apara(v.value(chaves[0]));
    if (item.vNome.isEmpty())
        item.vNome = arquivo;
    item.vData = v.value(chaves[1]);
    item.vHora = v.value(chaves[2]);
    item.vComentarios = Comentarios_De_Linha(v.value(chaves[3]));
    item.vArquivo = arquivo;
    return item;
}

Secao Le_Secao(const QString& texto, int tipo, const QLocale& local)
{
    const Chaves chaves = Chaves_Secao(tipo);
    const QHash<QString, QString> v = Le_Valores(texto, chaves.valores + chaves.marcas);
    const QChar decimal = local.decimalPoint().at(0);
    Secao secao;
    secao.tipo = tipo;
    for (qsizetype i = 0; i < chaves.valores.size(); ++i) {
        const std::optional<double> numero = Le_Numero(v.value(chaves.valores.at(i)), decimal);
        secao.valores[i] = numero.value_or(0.0);
        secao.chaves_lidas += numero.has_value();
    }
    for (qsizetype i = 0; i < chaves.marcas.size(); ++i) {
        const QString marca = v.value(chaves.marcas.at(i)).toUpper();
        secao.marcas[i] = marca == QLatin1String("S");
        secao.chaves_lidas += secao.marcas[i] || marca == QLatin1String("N");
    }
    return secao;
}

QStringList Arquivos_Simulacao(const QString& pasta, int tipo)
{
    return Arquivos_Simulacao(pasta, Sufixo(tipo));
}

QStringList Arquivos_Simulacao(const QString& pasta, const QString& sufixo)
{
    const QString padrao = Padrao_Busca(sufixo);
    if (padrao.isEmpty())
        return {};
    return QDir(pasta).entryList({padrao}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

} // namespace storage
