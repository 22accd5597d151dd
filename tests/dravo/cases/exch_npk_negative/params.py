# NPK < 0 with both switches on: the grid step is 0, no grid point, the
# assemblies run on zero sums; with finite factors the cross sections are
# those of a run with both switches off, and ILOOP stays 0.
PARAMS = dict(TITLE='exchange switches on, NPK negative', NPK=-3, ICONTA=1, ICONTB=1)
