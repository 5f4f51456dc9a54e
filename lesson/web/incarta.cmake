# A program's module as a string of the page's table `programmi`, NAME -> its script: the page
# starts it in a worker made from that text, as a page opened from the file system may read no file.
# cmake -D NOME=studio -D INGRESSO=studio.js -D USCITA=programma-studio.js -P incarta.cmake
file(READ ${INGRESSO} testo)
string(REPLACE "\\" "\\\\" testo "${testo}")
string(REPLACE "\"" "\\\"" testo "${testo}")
string(REPLACE "\n" "\\n" testo "${testo}")
string(REPLACE "\r" "\\r" testo "${testo}")
file(WRITE ${USCITA} "var programmi = self.programmi || {};\nprogrammi.${NOME} = \"${testo}\";\n")
