// libFuzzer target for reading saved-calculation files: decoding the bytes,
// the listing fields, every calculator's section and the sections of the
// comparison and the cash-or-instalments screens (with their extra
// payments), under a comma and a point decimal separator. Besides "no
// crash, no hang", it checks what the reader promises: a number read back
// from its general form is the same to 15 digits, extra payments written
// back read as the same payments, and comments put on one line never break it.
#include "storage/linhas_chave_valor.h"
#include "storage/secao_tela.h"
#include "storage/simulacao_arquivo.h"

#include <QByteArray>
#include <QLocale>
#include <cmath>
#include <cstdint>

namespace {

void confere_numero(double valor, QChar decimal)
{
    const QString texto = storage::Numero_Geral(valor, decimal);
    const auto volta = storage::Le_Numero(texto, decimal);
    if (!volta || std::fabs(*volta - valor) > std::fabs(valor) * 1e-14)
        __builtin_trap();
}

// The keys of the two screens' sections, as the screens name them.
QList<storage::ChaveTela> Chaves_Telas()
{
    using T = storage::ChaveTela::Tipo;
    QList<storage::ChaveTela> chaves;
    for (const char* numero : {"edPRESENTE_CMP", "edQTDE_CMP", "edJUROS_CMP", "edTARIFA_CMP", "edIOFDIARIO_CMP",
                               "edIOFADIC_CMP", "edSEGURO_CMP", "edPRECO_AVS", "edQTDE_AVS", "edPARCELA_AVS",
                               "edRENDIMENTO_AVS"})
        chaves.append({QString::fromLatin1(numero), T::Numero, {}});
    for (const char* marca : {"ANO_CMP", "ckTARIFAFIN_CMP", "ckIOF_CMP", "ckENTRADA_AVS", "ANO_AVS"})
        chaves.append({QString::fromLatin1(marca), T::Marca, {}});
    chaves.append({QStringLiteral("MODO_CMP"), T::Opcao, {QStringLiteral("PRAZO"), QStringLiteral("PARCELA")}});
    chaves.append({QStringLiteral("EXTRAS_CMP"), T::Texto, {}});
    return chaves;
}

void confere_telas(const QString& texto, const QLocale& local)
{
    static const QList<storage::ChaveTela> chaves = Chaves_Telas();
    const storage::LeituraTela l(texto, chaves, local);
    if (l.Legiveis() < 0 || l.Legiveis() > chaves.size())
        __builtin_trap();
    for (const storage::ChaveTela& c : chaves)
        if (c.tipo == storage::ChaveTela::Tipo::Numero)
            if (const auto v = l.Numero(c.nome)) {
                if (!std::isfinite(*v))
                    __builtin_trap();
                confere_numero(*v, l.Decimal());
            }
    if (const auto modo = l.Opcao(QStringLiteral("MODO_CMP")); modo && *modo != QLatin1String("PRAZO")
                                                                 && *modo != QLatin1String("PARCELA"))
        __builtin_trap();
    const storage::ExtrasLidos extras = storage::Le_Extras(l.Texto(QStringLiteral("EXTRAS_CMP")).value_or(QString()),
                                                           l.Decimal());
    // Written back, the payments read as themselves.
    const storage::ExtrasLidos volta = storage::Le_Extras(storage::Texto_Extras(extras.extras, l.Decimal()),
                                                          l.Decimal());
    if (volta.ilegiveis != 0 || volta.extras.size() != extras.extras.size())
        __builtin_trap();
    for (qsizetype i = 0; i < extras.extras.size(); ++i)
        for (const auto& [a, b] : {std::pair{extras.extras[i].mes, volta.extras[i].mes},
                                   std::pair{extras.extras[i].valor, volta.extras[i].valor},
                                   std::pair{extras.extras[i].cada, volta.extras[i].cada}})
            if (!std::isfinite(a) || std::fabs(a - b) > std::fabs(a) * 1e-14)
                __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QLocale locais[] = {QLocale(QLocale::Portuguese, QLocale::Brazil),
                                     QLocale(QLocale::English, QLocale::UnitedStates)};
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString texto = storage::Decodifica_Texto(bytes);

    const storage::ItemLista item = storage::Le_Item_Lista(texto, QStringLiteral("f_PRC.DAT"));
    if (item.vNome.isEmpty())
        __builtin_trap(); // an empty name falls back to the file name

    for (const QLocale& local : locais) {
        const QChar decimal = local.decimalPoint().at(0);
        for (const int tipo : {storage::Financiamento, storage::SAC, storage::Investimento}) {
            const storage::Secao s = storage::Le_Secao(texto, tipo, local);
            if (s.chaves_lidas < 0 || s.chaves_lidas > 10)
                __builtin_trap();
            for (const double v : s.valores) {
                if (!std::isfinite(v))
                    __builtin_trap();
                confere_numero(v, decimal);
            }
        }
        confere_telas(texto, local);
    }

    // The listed comments written back stay on one line.
    const QByteArray linha = storage::Codifica_Linhas(
        {{QStringLiteral("Comentarios"), storage::Comentarios_Em_Linha(item.vComentarios)}});
    if (linha.count('\n') != 1 || linha.count('\r') != 1 || !linha.endsWith("\r\n"))
        __builtin_trap();
    return 0;
}
