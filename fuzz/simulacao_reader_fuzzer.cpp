// libFuzzer target for reading saved-calculation files: decoding the bytes,
// the listing fields and every calculator's section, under a comma and a
// point decimal separator. Besides "no crash, no hang", it checks what the
// reader promises: a number read back from its general form is the same to
// 15 digits, and comments put on one line never break it.
#include "storage/linhas_chave_valor.h"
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
    }

    // The listed comments written back stay on one line.
    const QByteArray linha = storage::Codifica_Linhas(
        {{QStringLiteral("Comentarios"), storage::Comentarios_Em_Linha(item.vComentarios)}});
    if (linha.count('\n') != 1 || linha.count('\r') != 1 || !linha.endsWith("\r\n"))
        __builtin_trap();
    return 0;
}
