PARAMS = dict(TITLE='exchange switches on, empty momentum grid', NPK=0, ICONTA=1, ICONTB=1)
