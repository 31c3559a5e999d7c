#!/usr/bin/env python3
"""Writes the seeds of cronograma_fuzzer into fuzz/corpus/cronograma_fuzzer/:
the loans of the schedule tests and of the reliability findings (the range's
edge, long Price loans whose whole cents bend the rule, extra payments after
the end), in the target's input layout (see cronograma_fuzzer.cpp)."""
import os
import struct

AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, "corpus", "cronograma_fuzzer")

ANO, PARCELA, IOF, FINANCIADAS = 1, 2, 4, 8


def semente(valor, n, taxa, opcoes=0, tarifas=0, seguro=0, diario=0.0082, adicional=0.38, extras=()):
    b = struct.pack("<qhdBqqdd", valor, n, taxa, opcoes, tarifas, seguro, diario, adicional)
    for mes, v, cada in extras:
        b += struct.pack("<hqh", mes, v, cada)
    return b


SEMENTES = {
    "price_sac_24": semente(1000000, 24, 2.0),
    "extras_prazo": semente(1000000, 24, 2.0, extras=[(6, 200000, 0), (12, 50000, 6)]),
    "extras_parcela": semente(1000000, 24, 2.0, PARCELA, extras=[(6, 200000, 0), (1, 1000, 1)]),
    "veiculo_custos": semente(4500000, 48, 1.79, IOF | FINANCIADAS, tarifas=120000, seguro=1500),
    "tarifas_assinatura": semente(4500000, 48, 1.79, 0, tarifas=120000),
    "taxa_anual": semente(25000000, 360, 12.0, ANO | IOF | FINANCIADAS),
    "limite_99999": semente(999999999999900, 999, 99999.0),
    "perto_do_limite": semente(99999999999, 999, 1.0),
    "parcela_final": semente(10000000, 360, 5.0),
    "termina_antes": semente(1000000, 360, 3.0),
    "extra_depois_do_fim": semente(10000000, 999, 1.0, IOF | FINANCIADAS, extras=[(998, 500000, 0)]),
    "quitado_por_extra": semente(1000000, 360, 3.0, PARCELA, extras=[(2, 2000000, 0), (340, 10000, 0)]),
    "uma_parcela": semente(123456, 1, 2.5),
}

os.makedirs(DESTINO, exist_ok=True)
for nome, dados in SEMENTES.items():
    with open(os.path.join(DESTINO, nome), "wb") as f:
        f.write(dados)
