"""The page in headless Chromium, opened from the file system: each command through ?comando=
prints in #uscita the native program's bytes, its standard error and exit status too; drelvo's
drelvo.txt, the diagnosis of a pasted output, a table's picture drawn from its rows, a long run
stopped; and no request outside the page's folder.

test_pagina.py PAGE NATIVE_BUILD CHROMEDRIVER"""

import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

PAGINA, NATIVA, CHROMEDRIVER = sys.argv[1:4]
CARTELLA = "file://" + os.path.dirname(os.path.abspath(PAGINA)) + "/"
PROGRAMMI = {
    "studio": "lesson/studio/studio",
    "marlet": "marlet/marlet",
    "drelvo": "drelvo/drelvo",
    "tallix": "tallix/tallix",
}

# What each command is held to: the native bytes, and the words it is opened with.
COMANDI = [
    "studio traiettoria float 0.01",
    "studio confronto misto 0.01",
    "studio scarto float 1e-6 1.92",
    "scarto float 1e-6 1.92",
    "studio somma float 100",
    "studio tempo",
    "studio convergenza 1.92",
    "studio arrotondamenti 1e-6",
    "studio dispersione 1.92 100 120",
    "studio deriva 3000 3010",
    "studio --seme 7 casuale 0.01 1.92 3",
    "studio --help",
    "marlet",
    "drelvo",
    "tallix 2 10",
    "tallix 1 5",
    "tallix",
    "studio traiettoria float 2",
    "studio comandoinesistente",
    "studio diagnosi marlet",
]


def nativa(parole, file=None):
    """The native program's standard output, standard error, exit status and drelvo.txt, run in a
    folder of its own that holds the files given."""
    with tempfile.TemporaryDirectory() as cartella:
        for nome, testo in (file or {}).items():
            with open(os.path.join(cartella, nome), "w", encoding="utf-8") as f:
                f.write(testo)
        if parole[0] not in PROGRAMMI:
            parole = ["studio"] + parole
        eseguito = subprocess.run(
            [os.path.join(NATIVA, PROGRAMMI[parole[0]])] + parole[1:],
            cwd=cartella, capture_output=True, stdin=subprocess.DEVNULL, check=False,
            env=dict(os.environ, LC_ALL="C.UTF-8"))
        drelvo = os.path.join(cartella, "drelvo.txt")
        testo = None
        if os.path.exists(drelvo):
            with open(drelvo, "rb") as f:
                testo = f.read()
        return eseguito.stdout, eseguito.stderr, eseguito.returncode, testo


class Pagina(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        opzioni = webdriver.ChromeOptions()
        for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--lang=it"]:
            opzioni.add_argument(a)
        opzioni.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        cls.browser = webdriver.Chrome(service=Service(CHROMEDRIVER), options=opzioni)
        cls.richieste = []

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def js(self, codice, *argomenti):
        return self.browser.execute_script(codice, *argomenti)

    def apri(self, query=""):
        self.browser.get("file://" + os.path.abspath(PAGINA) + query)
        self.tieniRichieste()

    def attendi(self, secondi=60):
        WebDriverWait(self.browser, secondi).until(
            lambda b: b.execute_script("return document.getElementById('uscita').dataset.stato")
            is not None)

    def pagina(self, comando):
        """Opens the page on a command and returns what it shows of the run."""
        self.apri("?comando=" + urllib.parse.quote_plus(comando))
        self.attendi()
        return self.mostrato()

    def mostrato(self):
        return self.js("""const t = (id) => document.getElementById(id).textContent;
            return [t('uscita'), t('errori'), document.getElementById('uscita').dataset.stato,
                    t('eseguito')];""")

    def tieniRichieste(self):
        for voce in self.browser.get_log("performance"):
            m = json.loads(voce["message"])["message"]
            if m["method"] == "Network.requestWillBeSent":
                type(self).richieste.append(m["params"]["request"]["url"])

    def test_comandi(self):
        for comando in COMANDI:
            with self.subTest(comando=comando):
                uscita, errori, stato, drelvo = nativa(comando.split())
                u, e, s, eseguito = self.pagina(comando)
                parole = comando.split()
                if parole[0] not in PROGRAMMI:
                    parole = ["studio"] + parole
                self.assertEqual(eseguito, "$ " + " ".join(parole))
                self.assertEqual(u.encode("utf-8"), uscita)
                self.assertEqual(e.encode("utf-8"), errori)
                self.assertEqual(s, str(stato))
                scaricato = self.js("""const a = document.getElementById('scarica');
                    return a.hidden ? null : a.href;""")
                if drelvo is None:
                    self.assertIsNone(scaricato)
                else:
                    testo = self.browser.execute_async_script(
                        """const fine = arguments[arguments.length - 1];
                        fetch(arguments[0]).then((r) => r.text()).then(fine);""", scaricato)
                    self.assertEqual(testo.encode("utf-8"), drelvo)

    def test_rifiuto(self):
        u, e, s, _ = self.pagina("studio traiettoria float 2")
        self.assertEqual(u, "")
        self.assertIn("non arriva a terra", e)
        self.assertEqual(s, "1")

    def test_diagnosi_incollata(self):
        marlet = nativa(["marlet"])[0].decode("utf-8")
        # One exchange copied its own way: a row of the last stage with two numbers swapped.
        righe = marlet.split("\n")
        righe[22] = righe[22].replace("   8 ", "   X ").replace("   2 ", "   8 ").replace(
            "   X ", "   2 ")
        incollato = "\n".join(righe)
        self.apri()
        WebDriverWait(self.browser, 30).until(
            lambda b: b.execute_script("return document.getElementById('comando').options.length"))
        self.js("""const c = document.getElementById('comando');
            c.value = 'diagnosi'; c.dispatchEvent(new Event('change'));
            document.querySelector('[data-parola=PROGRAMMA]').value = 'marlet';
            document.getElementById('testo').value = arguments[0];""", incollato)
        self.browser.find_element("css selector", "#modulo button[type=submit]").click()
        self.attendi()
        u, e, s, eseguito = self.mostrato()
        self.assertEqual(eseguito, "$ studio diagnosi marlet uscita.txt")
        uscita, errori, stato, _ = nativa(
            ["studio", "diagnosi", "marlet", "uscita.txt"], {"uscita.txt": incollato})
        self.assertEqual((u.encode(), e.encode(), s), (uscita, errori, str(stato)))
        self.assertNotEqual(uscita, b"")

    def test_disegni(self):
        """Each table's picture holds its rows: as many points, the first row's numbers."""
        for comando, x, y in [("studio traiettoria float 0.01", 0, 1), ("drelvo", 0, 1),
                              ("studio confronto float 0.01", 1, 2), ("studio tempo", 0, 2),
                              ("studio arrotondamenti 5e-6", 1, 2),
                              ("studio deriva 3000 3100", 0, 1),
                              ("studio convergenza 1.92", 0, 2)]:
            with self.subTest(comando=comando):
                self.pagina(comando)
                righe = [r.split() for r in nativa(comando.split())[0].decode().split("\n")
                         if r.strip() and not r.startswith(("#", "velocità"))]
                punti = self.js("""return Chart.getChart('tela').data.datasets[0].data
                                   .map((p) => [p.x, p.y]);""")
                self.assertEqual(len(punti), len(righe))
                self.assertEqual(punti[0][0], float(righe[0][x]))
                self.assertEqual(punti[-1][1], abs(float(righe[-1][y])) if "convergenza" in
                                 comando else float(righe[-1][y]))
                png = self.js("return Chart.getChart('tela').toBase64Image()")
                self.assertTrue(png.startswith("data:image/png;base64,"))

    def test_ferma(self):
        """The longest table, stopped as soon as it started: the worker ended, its answer never
        shown, and the page answers meanwhile."""
        self.apri("?comando=" + urllib.parse.quote_plus("studio traiettoria float 9.62133e-07"))
        WebDriverWait(self.browser, 30).until(lambda b: b.execute_script("return attuale !== null"))
        self.js("ferma()")
        self.assertEqual(self.js("return document.getElementById('uscita').dataset.stato"),
                         "fermata")
        self.assertRegex(self.js("return document.getElementById('progresso').textContent"),
                         r"[0-9]\.[0-9] s$")
        time.sleep(3)
        self.assertEqual(self.mostrato()[0], "")
        self.assertEqual(self.js("return document.getElementById('uscita').dataset.stato"),
                         "fermata")

    def test_zz_nessuna_richiesta_fuori(self):
        """Every request the tests' pages made, in their folder (or of the page itself: blob:,
        data:); run last, on all of them."""
        self.tieniRichieste()
        self.assertGreater(len(self.richieste), 0)
        fuori = [u for u in self.richieste
                 if not u.startswith((CARTELLA, "blob:", "data:"))]
        self.assertEqual(fuori, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
