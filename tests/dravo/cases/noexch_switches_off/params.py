PARAMS = dict(TITLE='momentum grid, exchange switches off', NPK=4, ICONTA=0, ICONTB=0)
