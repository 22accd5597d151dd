# Both terms on the smallest grid (NPK 1 becomes 2: points k_F/2 and k_F),
# antineutrino on a proton (t3 = +0.5), uneven weights, per-point diagnostics on.
PARAMS = dict(TITLE='exchange terms, two-point grid, antineutrino on proton',
              NPK=1, ICONTA=1, ICONTB=1, INUC=1, SNU=-1.0, IDEBUG=1, DTL=200.0,
              WGTA=[0.5, 1.0, 2.0, 0.0, 1.5, 1.0], WGTB=[1.0, 0.25, 1.0, 2.0, 0.0, 1.0])
