/*
 * Defines the settings globals with their starting values. Restaura_Padroes writes the same values
 * back, so a default changed in one place must also be changed in the other.
 */
#include "definicoes.h"

namespace calc {

QString Moeda = QStringLiteral("R$");
int Precisao_Valores = 2;
int Precisao_Percentuais = 3;
bool Maximizada = true;
bool Ocultar = false;
int Modo_Tela = 0;
bool Nomear = true;
uint32_t Cor_Destaque = 0xFFFFFF00;
uint32_t Cor_Menu = 0xFFFFFFFF;
QString Formato_Valor_Cache;
QString Formato_Percentual_Cache;
// Starts empty; nothing in this file fills either path.
QString Pasta_Dados;
QString Arquivo_Manual;

void Restaura_Padroes()
{
    Moeda = QStringLiteral("R$");
    Precisao_Valores = 2;
    Precisao_Percentuais = 3;
    Maximizada = true;
    Ocultar = false;
    Modo_Tela = 0;
    Nomear = true;
    Cor_Destaque = 0xFFFFFF00;
    Cor_Menu = 0xFFFFFFFF;
    // Emptying the masks is harmless, because Ret_VLR and Ret_PER rebuild them on every call.
    Formato_Valor_Cache.clear();
    Formato_Percentual_Cache.clear();
}

} // namespace calc
