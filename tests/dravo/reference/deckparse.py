def parse(path):
    L = open(path).read().split('\n')
    v = lambda i: L[i].split()
    r6 = v(5); r8 = v(7); r10 = v(9); r12 = v(11); r17 = v(16); r29 = v(28)
    d = dict(ZNUC=float(r6[0]), AXMASS=float(r6[4]), FACMIN=float(r6[5]), IFF=int(r8[4]), IFLAG=int(r8[5]), INUC=int(r8[6]), SNU=float(r8[7]),
             TLMIN=float(r10[0]), TLMAX=float(r10[1]), DTL=float(r10[2]), PBSEL=float(r10[3]), PFERMI=float(r10[4]), XMLEP=float(r10[5]),
             ENU=float(r12[0]), ESHIFT=float(r12[1]), DXQ=float(r12[2]), DEFLUX=float(r17[0]), NEF=int(r17[2]), IDEBUG=int(r17[5]),
             NPK=int(r17[6]), ICONTA=int(r17[7]), ICONTB=int(r17[8]), ICC=int(r29[2]), IOMBAR=int(r29[3]), MUS=float(r29[4]), GAS=float(r29[5]),
             CPLT=[float(x) for x in v(30)], WGTA=[float(x) for x in v(32)], CPLS=[float(x) for x in v(34)], WGTB=[float(x) for x in v(36)])
    return d
