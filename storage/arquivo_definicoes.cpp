/*
 * Turns the settings file's text into a Definicoes and back again. Le_Definicoes asks Le_Valores
 * for the seven keys and passes each raw value through the helpers here: control characters are
 * stripped, whole numbers are checked by inteiro, yes/no values go through sim, and the currency
 * goes through corta_moeda. Carrega_Definicoes reads the file and falls back to the current
 * settings when reading fails. Texto_Definicoes and Grava_Definicoes write the lines in a fixed
 * order and turn a write failure into a message that names the path.
 */
#include "storage/arquivo_definicoes.h"

#include "storage/linhas_chave_valor.h"

#include <QDir>

#include <algorithm>

namespace storage {

namespace {

// Precisions are clamped into 0..kMaiorPrecisao, and the currency is cut to kTamanhoMoeda UTF-16
// units.
constexpr int kMaiorPrecisao = 5;
constexpr qsizetype kTamanhoMoeda = 3;

// A whole number: an optional sign and digits, nothing before or after them
// (a NUL or a blank after the digits makes it no number at all).
std::optional<qlonglong> inteiro(const std::optional<QString>& valor)
{
    if (!valor)
        return std::nullopt;
    const QString& v = *valor;
    // i skips one leading sign, so "+", "-" or "" leaves i equal to the size and gives no number.
    qsizetype i = !v.isEmpty() && (v.front() == u'+' || v.front() == u'-') ? 1 : 0;
    if (i == v.size())
        return std::nullopt;
    for (qsizetype k = i; k < v.size(); ++k)
        if (v.at(k) < u'0' || v.at(k) > u'9')
            return std::nullopt;
    // ok is false when the digits overflow qlonglong, so a value such as "99999999999999999999"
    // gives nullopt rather than a wrong number.
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok, 10);
    return ok ? std::optional(n) : std::nullopt;
}

// A text value without its control characters (C0, DEL and C1).
std::optional<QString> sem_controles(std::optional<QString> valor)
{
    if (valor)
        valor->removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return valor;
}

// An absent or non-whole value keeps atual, and the clamp applies to both cases: "9" gives 5, "-2"
// gives 0, and "abc" with atual 7 also gives 5.
int precisao(const std::optional<QString>& valor, int atual)
{
    const qlonglong n = inteiro(valor).value_or(atual);
    return int(std::clamp<qlonglong>(n, 0, kMaiorPrecisao));
}

bool sim(const std::optional<QString>& valor)
{
    // The comparison is exact apart from case, so " S" or "Sim" is not yes.
    return valor && valor->compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

QString sim_nao(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

// A text without the halves of characters outside the basic plane that have
// lost their other half (a damaged UTF-16 file gives them).
QString sem_metades(const QString& valor)
{
    // Valid pairs are copied together and any lone half is dropped: a high surrogate at the end,
    // or a low surrogate with no high one before it, vanishes.
    QString inteiro;
    inteiro.reserve(valor.size());
    for (qsizetype k = 0; k < valor.size(); ++k) {
        const QChar c = valor.at(k);
        if (c.isHighSurrogate() && k + 1 < valor.size() && valor.at(k + 1).isLowSurrogate()) {
            inteiro += c;
            inteiro += valor.at(++k);
        } else if (!c.isSurrogate()) {
            inteiro += c;
        }
    }
    return inteiro;
}

// The first characters of a symbol, never half of a character outside the basic plane.
QString corta_moeda(const QString& valor)
{
    // Lone halves are removed first, so only whole pairs remain, but left() can still split one:
    // "AB" followed by a pair gives "AB" plus a high half, and chop leaves "AB".
    QString moeda = sem_metades(valor).left(kTamanhoMoeda);
    if (!moeda.isEmpty() && moeda.back().isHighSurrogate())
        moeda.chop(1);
    return moeda;
}

} // namespace

Definicoes Le_Definicoes(const QString& texto, const Definicoes& atuais)
{
    // Le_Valores stops once every listed key is found, and it never returns a key outside this
    // list.
    static const QStringList chaves{QStringLiteral("MOEDA"), QStringLiteral("VALORES"),
                                    QStringLiteral("PERCENTUAIS"), QStringLiteral("MAXIMIZADA"),
                                    QStringLiteral("OCULTAR"), QStringLiteral("TELA"), QStringLiteral("NOMEAR")};
    const QHash<QString, QString> valores = Le_Valores(texto, chaves);
    // valor gives nullopt for an absent key, so each field can tell an absent key from an empty
    // value.
    const auto valor = [&](const char* chave) -> std::optional<QString> {
        const auto achado = valores.constFind(QString::fromLatin1(chave));
        return achado == valores.cend() ? std::nullopt : std::optional(*achado);
    };
    Definicoes d = atuais;
    // An absent MOEDA gives an empty currency, not the current one, unlike the two precisions.
    d.Moeda = corta_moeda(sem_controles(valor("MOEDA")).value_or(QString()));
    d.Precisao_Valores = precisao(valor("VALORES"), atuais.Precisao_Valores);
    d.Precisao_Percentuais = precisao(valor("PERCENTUAIS"), atuais.Precisao_Percentuais);
    d.Maximizada = sim(sem_controles(valor("MAXIMIZADA")));
    d.Ocultar = sim(sem_controles(valor("OCULTAR")));
    // Any TELA other than exactly 1 gives 0: an absent key, "2" and "dark" all do.
    const qlonglong tela = inteiro(valor("TELA")).value_or(0);
    d.Modo_Tela = tela == 1 ? 1 : 0;
    // The emptiness test comes after control characters are stripped, so an absent value, or one
    // made only of control characters, counts as "S".
    QString nomear = sem_controles(valor("NOMEAR")).value_or(QString());
    if (nomear.isEmpty())
        nomear = QStringLiteral("S");
    d.Nomear = sim(nomear);
    return d;
}

Definicoes Carrega_Definicoes(const QString& caminho, const Definicoes& atuais)
{
    QString texto, erro;
    // On a read failure atuais is returned whole and the reason in erro is discarded.
    return Le_Texto_Arquivo(caminho, texto, erro) ? Le_Definicoes(texto, atuais) : atuais;
}

QByteArray Texto_Definicoes(const Definicoes& d, const Rodape& rodape)
{
    // The fixed order gives eight lines, with the trailer always last.
    return Codifica_Linhas({
        {QStringLiteral("MOEDA"), d.Moeda},
        {QStringLiteral("VALORES"), QString::number(d.Precisao_Valores)},
        {QStringLiteral("PERCENTUAIS"), QString::number(d.Precisao_Percentuais)},
        {QStringLiteral("MAXIMIZADA"), sim_nao(d.Maximizada)},
        {QStringLiteral("OCULTAR"), sim_nao(d.Ocultar)},
        {QStringLiteral("TELA"), QString::number(d.Modo_Tela)},
        {QStringLiteral("NOMEAR"), sim_nao(d.Nomear)},
        {rodape.chave, rodape.valor},
    });
}

std::optional<QString> Grava_Definicoes(const QString& caminho, const Definicoes& d, const Rodape& rodape)
{
    QString erro;
    if (Grava_Arquivo(caminho, Texto_Definicoes(d, rodape), erro))
        return std::nullopt;
    // The message names the path with native separators, followed by the system's reason.
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(caminho), erro);
}

} // namespace storage
