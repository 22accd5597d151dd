# Both exchange terms: term B added to term A.
PARAMS = dict(TITLE='exchange terms A and B', NPK=4, ICONTA=1, ICONTB=1)
