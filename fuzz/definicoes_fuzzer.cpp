// libFuzzer target for the settings file: any bytes, read as the program
// reads QUANTIVO.CFG, must give values within their limits, and those values
// must survive being written and read again.
#include "storage/arquivo_definicoes.h"
#include "storage/linhas_chave_valor.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace storage;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Definicoes atuais{QStringLiteral("R$"), 2, 3, true, false, 0, true};
    const Definicoes d = Le_Definicoes(Decodifica_Texto(bytes), atuais);

    const bool nos_limites = d.Moeda.size() <= 3 && (d.Moeda.isEmpty() || !d.Moeda.back().isHighSurrogate())
        && d.Precisao_Valores >= 0 && d.Precisao_Valores <= 5 && d.Precisao_Percentuais >= 0
        && d.Precisao_Percentuais <= 5 && (d.Modo_Tela == 0 || d.Modo_Tela == 1);
    if (!nos_limites)
        __builtin_trap();
    // Control characters never reach the symbol.
    for (const QChar c : d.Moeda)
        if (c.category() == QChar::Other_Control)
            __builtin_trap();

    // A symbol the code page can hold is read back as it was written.
    const QString moeda = QStringLiteral("M=") + d.Moeda + QStringLiteral("\r\n");
    if (Decodifica_Texto(Codifica_Linhas({{QStringLiteral("M"), d.Moeda}})) == moeda) {
        const QByteArray escrito = Texto_Definicoes(d, {QStringLiteral("Veltrin"), QStringLiteral("site")});
        if (Le_Definicoes(Decodifica_Texto(escrito), atuais) != d)
            __builtin_trap();
    }
    return 0;
}
