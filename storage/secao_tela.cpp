/*
 * Builds and reads a screen's own key/value section. SecaoTela collects lines in the order they
 * are added, formatting numbers with Numero_Geral and the locale's decimal separator and marks as
 * S or N. LeituraTela fetches all of the screen's keys at once with Le_Valores, and at
 * construction counts how many of them parse as their declared kind, which Legiveis reports.
 * Texto_Extras and Le_Extras pack the extra payments into one value and back.
 */
#include "storage/secao_tela.h"

#include "storage/simulacao_arquivo.h"

namespace storage {

namespace {

QChar Decimal_De(const QLocale& local)
{
    const QString d = local.decimalPoint();
    // Only the first unit of the locale's decimal point is used; an empty one falls back to ",".
    return d.isEmpty() ? QChar(u',') : d.at(0);
}

const QString kSim = QStringLiteral("S");
const QString kNao = QStringLiteral("N");

} // namespace

SecaoTela::SecaoTela(const QLocale& local) : decimal_(Decimal_De(local)) {}

void SecaoTela::Numero(const QString& chave, double valor)
{
    linhas_.append({chave, Numero_Geral(valor, decimal_)});
}

void SecaoTela::Marca(const QString& chave, bool marcada)
{
    linhas_.append({chave, marcada ? kSim : kNao});
}

void SecaoTela::Texto(const QString& chave, const QString& valor)
{
    linhas_.append({chave, valor});
}

LeituraTela::LeituraTela(const QString& texto, const QList<ChaveTela>& chaves, const QLocale& local)
    : chaves_(chaves)
    , decimal_(Decimal_De(local))
{
    QStringList nomes;
    for (const ChaveTela& c : chaves)
        nomes << c.nome;
    // Le_Valores keys the hash by the names as given, so every lookup uses the screen's spelling,
    // whatever the case in the file.
    valores_ = Le_Valores(texto, nomes);
    // Each key counts once when its typed reader gives a value. A Numero key holding "abc" and a
    // Marca key holding "s" add 1 in all, and a Texto key counts whenever it is present, even when
    // empty.
    for (const ChaveTela& c : chaves) {
        switch (c.tipo) {
        case ChaveTela::Tipo::Numero: legiveis_ += Numero(c.nome).has_value(); break;
        case ChaveTela::Tipo::Marca: legiveis_ += Marca(c.nome).has_value(); break;
        case ChaveTela::Tipo::Opcao: legiveis_ += Opcao(c.nome).has_value(); break;
        case ChaveTela::Tipo::Texto: legiveis_ += Texto(c.nome).has_value(); break;
        }
    }
}

const ChaveTela* LeituraTela::Chave(const QString& nome) const
{
    // The match is exact; with duplicate names the first one wins.
    for (const ChaveTela& c : chaves_)
        if (c.nome == nome)
            return &c;
    return nullptr;
}

std::optional<double> LeituraTela::Numero(const QString& chave) const
{
    const auto it = valores_.constFind(chave);
    if (it == valores_.cend())
        return std::nullopt;
    return Le_Numero(it.value(), decimal_);
}

std::optional<bool> LeituraTela::Marca(const QString& chave) const
{
    const auto it = valores_.constFind(chave);
    if (it == valores_.cend())
        return std::nullopt;
    // toUpper makes "s" and "n" valid, while anything else, "Sim" for example, gives nothing.
    const QString v = it.value().toUpper();
    if (v == kSim)
        return true;
    if (v == kNao)
        return false;
    return std::nullopt;
}

std::optional<QString> LeituraTela::Opcao(const QString& chave) const
{
    const auto it = valores_.constFind(chave);
    const ChaveTela* c = Chave(chave);
    if (it == valores_.cend() || !c)
        return std::nullopt;
    // The option's own spelling is returned: "mensal" in the file with the option "Mensal" gives
    // "Mensal".
    for (const QString& opcao : c->opcoes)
        if (it.value().compare(opcao, Qt::CaseInsensitive) == 0)
            return opcao;
    return std::nullopt;
}

std::optional<QString> LeituraTela::Texto(const QString& chave) const
{
    const auto it = valores_.constFind(chave);
    if (it == valores_.cend())
        return std::nullopt;
    return it.value();
}

QString Texto_Extras(const QList<ExtraSalvo>& extras, QChar decimal)
{
    QStringList itens;
    for (const ExtraSalvo& e : extras)
        itens << Numero_Geral(e.mes, decimal) + u':' + Numero_Geral(e.valor, decimal) + u':'
                + Numero_Geral(e.cada, decimal);
    // No separator follows the last item, and an empty list gives an empty text.
    return itens.join(u';');
}

ExtrasLidos Le_Extras(const QString& texto, QChar decimal)
{
    ExtrasLidos lidos;
    // split keeps empty items; the blank ones are skipped rather than counted as unreadable.
    for (const QStringView item : QStringView(texto).split(u';')) {
        if (item.trimmed().isEmpty())
            continue;
        const QList<QStringView> partes = item.split(u':');
        std::optional<double> numeros[3];
        // An item without exactly three parts leaves all three numbers empty, so "24:20000" counts
        // as one unreadable item.
        if (partes.size() == 3)
            for (int k = 0; k < 3; ++k)
                numeros[k] = Le_Numero(partes[k], decimal);
        // One bad number makes the whole item unreadable, and no partial payment is kept.
        if (!numeros[0] || !numeros[1] || !numeros[2]) {
            ++lidos.ilegiveis;
            continue;
        }
        lidos.extras.append({*numeros[0], *numeros[1], *numeros[2]});
    }
    return lidos;
}

} // namespace storage
