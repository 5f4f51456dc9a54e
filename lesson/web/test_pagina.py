"""The page in headless Chromium, opened from the file system: each command through ?comando=,
every run that the lesson's pages show among them, prints in #uscita the native program's bytes,
its standard error and exit status too, and sets the form to its words; drelvo's drelvo.txt, the
diagnosis of a pasted output, a table's picture drawn from its rows, a long run's progress while
the page answers, a long run stopped; and no request outside the page's folder. The lesson's
costliest runs are timed against the native ones.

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

sys.dont_write_bytecode = True  # nothing written into the source tree
from comandi_lezione import della_lezione  # noqa: E402  pylint: disable=wrong-import-position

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


# Each worker the page starts, and when it last answered: a worker that was stopped answers no more.
SPIA = """const Originale = Worker;
window.lavoratori = [];
window.Worker = function (...argomenti) {
  const w = new Originale(...argomenti);
  const voce = { ultima: null };
  w.addEventListener("message", () => { voce.ultima = performance.now(); });
  window.lavoratori.push(voce);
  return w;
};"""


def nativa(parole, file=None):
    """The native program's standard output, standard error, exit status and drelvo.txt, run in a
    folder of its own that holds the files given."""
    with tempfile.TemporaryDirectory() as cartella:
        for nome, testo in (file or {}).items():
            with open(os.path.join(cartella, nome), "wb") as f:
                f.write(testo if isinstance(testo, bytes) else testo.encode("utf-8"))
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
        cls.browser = cls.avviaBrowser("it-IT,it")
        cls.richieste = []

    @staticmethod
    def avviaBrowser(lingue):
        """Headless Chromium whose user asks for the languages given; --lang has no effect there."""
        opzioni = webdriver.ChromeOptions()
        for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"]:
            opzioni.add_argument(a)
        opzioni.add_experimental_option("prefs", {"intl.accept_languages": lingue})
        opzioni.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        browser = webdriver.Chrome(service=Service(CHROMEDRIVER), options=opzioni)
        browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SPIA})
        return browser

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

    def confronta(self, comando):
        """The page's run of a command against the native one: the command line shown, standard
        output, standard error, exit status and drelvo.txt; the page's time in seconds."""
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
        return float(self.js("return document.getElementById('uscita').dataset.durata")) / 1000

    def test_comandi(self):
        for comando in COMANDI:
            with self.subTest(comando=comando):
                self.confronta(comando)

    def test_comandi_della_lezione(self):
        """Every run of studio and the three programs that a page of the lesson, the README or
        ENGINEERING.md shows, with the words it shows; natively, in a folder of its own, each one
        succeeds or is a refusal the lesson shows, one line that ends in the word refused (never a
        file that an earlier command made); the slow ones named with their time."""
        for parole in della_lezione():
            comando = " ".join(parole)
            with self.subTest(comando=comando):
                _, errori, stato, _ = nativa(parole)
                if stato != 0:
                    righe = errori.decode().splitlines()
                    self.assertEqual((stato, len(righe)), (1, 1), errori)
                    self.assertIn(righe[0].rsplit(": ", 1)[-1], parole[1:], errori)
                secondi = self.confronta(comando)
                if secondi > 2:
                    print(f"{comando}: {secondi:.1f} s in the page", file=sys.stderr)

    def test_modulo(self):
        """The form set to the address's command: run from the form, it is the same run."""
        for comando in ["studio scarto float 1e-6 1.92", "studio --senza-attrito fermo float 1e-5",
                        "studio --seme 7 casuale 0.01 1.92 3", "studio somma double 400000",
                        "tallix 3 2", "marlet"]:
            with self.subTest(comando=comando):
                atteso = self.pagina(comando)
                self.js("""document.getElementById('uscita').textContent = '';
                    document.getElementById('riga').value = '';""")
                self.browser.find_element("css selector", "#modulo button[type=submit]").click()
                self.attendi()
                self.assertEqual(self.mostrato(), atteso)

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

    def test_diagnosi_trascinata(self):
        """A file dropped on the box is diagnosed from its own bytes: marlet's output with CRLF
        line ends, which a textarea would turn into LF, gets the native diagnosis of CRLF."""
        crlf = nativa(["marlet"])[0].replace(b"\n", b"\r\n")
        self.apri()
        WebDriverWait(self.browser, 30).until(
            lambda b: b.execute_script("return document.getElementById('comando').options.length"))
        self.js("""const c = document.getElementById('comando');
            c.value = 'diagnosi'; c.dispatchEvent(new Event('change'));
            document.querySelector('[data-parola=PROGRAMMA]').value = 'marlet';
            const d = new DataTransfer();
            d.items.add(new File([Uint8Array.from(arguments[0])], 'marlet.txt'));
            document.getElementById('testo').dispatchEvent(
                new DragEvent('drop', { dataTransfer: d, cancelable: true }));""", list(crlf))
        WebDriverWait(self.browser, 10).until(
            lambda b: b.execute_script("return document.getElementById('testo').value") != "")
        self.premi("#modulo button[type=submit]")
        self.attendi()
        u, e, s, eseguito = self.mostrato()
        self.assertEqual(eseguito, "$ studio diagnosi marlet marlet.txt")
        uscita, errori, stato, _ = nativa(
            ["studio", "diagnosi", "marlet", "marlet.txt"], {"marlet.txt": crlf})
        self.assertEqual((u.encode(), e.encode(), s), (uscita, errori, str(stato)))
        self.assertIn(b"crlf", uscita + errori)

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

    def test_disegni_dei_passi(self):
        """convergenza's and rimedio's pictures: each line is the magnitude of the column it is
        named after, row by row, in the unit of the axis it is drawn on, and the axes are the
        lesson picture's."""
        for comando in ["studio convergenza 1.92", "studio rimedio 1.92"]:
            with self.subTest(comando=comando):
                self.pagina(comando)
                righe = nativa(comando.split())[0].decode().split("\n")
                nomi = righe[1][2:].split()
                colonne = list(zip(*[r.split() for r in righe if r and not r.startswith("#")]))
                disegno = self.js("""const c = Chart.getChart('tela');
                    return [c.data.datasets.map((d) => [d.label, d.data.map((p) => [p.x, p.y])]),
                            c.options.scales.x.title.text, c.options.scales.y.title.text];""")
                linee, x, y = disegno
                self.assertEqual(x, "passo dt (s), decrescente verso destra")
                self.assertEqual(y, "|scarto| (mm)")
                self.assertGreaterEqual(len(linee), 2)
                for etichetta, punti in linee:
                    nome = etichetta.replace(" ", "_")
                    self.assertTrue(nome.endswith("_mm"), etichetta)
                    i = nomi.index(nome)
                    self.assertEqual(punti, [[float(d), abs(float(v)) or None]
                                             for d, v in zip(colonne[0], colonne[i])])

    def premi(self, selettore):
        self.browser.find_element("css selector", selettore).click()

    def lingua_cambiata(self):
        """The language switched by a click, and the page's heading changed within a second: the
        page answers."""
        prima = self.js("return document.querySelector('h1').textContent")
        self.premi("#lingua")
        WebDriverWait(self.browser, 1).until(
            lambda b: b.execute_script("return document.querySelector('h1').textContent")
            != prima)

    def lingua_mostrata(self):
        return self.js("""return [document.documentElement.lang,
            document.querySelector('h1').textContent,
            document.getElementById('stato').textContent];""")

    def test_lingua(self):
        """The browser's language, Italian here and English in a browser of its own; the address's
        where the page has it, the browser's where it has not; a switch rewrites the last run's
        exit status too."""
        italiano = ["it", "Il laboratorio della lezione", "codice di uscita: 0"]
        inglese = ["en", "The lesson's lab", "exit status: 0"]
        for query, attesa in [("?comando=marlet", italiano), ("?lingua=en&comando=marlet", inglese),
                              ("?lingua=de&comando=marlet", italiano)]:
            with self.subTest(query=query):
                self.apri(query)
                self.attendi()
                self.assertEqual(self.lingua_mostrata(), attesa)
        self.premi("#lingua")
        self.assertEqual(self.lingua_mostrata(), inglese)
        altro = self.avviaBrowser("en-US,en")
        try:
            altro.get("file://" + os.path.abspath(PAGINA) + "?comando=marlet")
            WebDriverWait(altro, 60).until(lambda b: b.execute_script(
                "return document.getElementById('uscita').dataset.stato") is not None)
            self.assertEqual(altro.execute_script("""return [document.documentElement.lang,
                document.querySelector('h1').textContent,
                document.getElementById('stato').textContent];"""), inglese)
        finally:
            altro.quit()

    def diagnosi_di_tallix(self, k2):
        """studio diagnosi tallix run from the form on a pasted transcript of one run, tallix 2 k2,
        of k2 terms for each choice; the transcript returned."""
        trascrizione = f"$ ./tallix 2 {k2}\nsommatoria da 2 a 10  -0.999853\n"
        self.apri()
        WebDriverWait(self.browser, 30).until(
            lambda b: b.execute_script("return document.getElementById('comando').options.length"))
        self.js("""const c = document.getElementById('comando');
            c.value = 'diagnosi'; c.dispatchEvent(new Event('change'));
            document.querySelector('[data-parola=PROGRAMMA]').value = 'tallix';
            document.getElementById('testo').value = arguments[0];""", trascrizione)
        self.premi("#modulo button[type=submit]")
        WebDriverWait(self.browser, 60).until(lambda b: b.execute_script(
            "return document.getElementById('ultima').textContent").startswith(
                "studio: uscita.txt: diagnosi in corso, "))
        self.assertRegex(self.js("return document.getElementById('progresso').textContent"),
                         r"^in corso da [0-9]+,[0-9] s$")
        self.assertIsNone(self.js("return document.getElementById('uscita').dataset.stato"))
        self.assertFalse(self.js("return document.getElementById('ferma').hidden"))
        return trascrizione

    def test_progresso(self):
        """A diagnosis of 10^8 terms for each choice, seconds in any build: past a second, the time
        it has run and its last progress line; the page answers clicks meanwhile; it ends with the
        native bytes, its progress lines on standard error."""
        trascrizione = self.diagnosi_di_tallix(100000000)
        self.lingua_cambiata()
        self.lingua_cambiata()
        self.attendi(120)
        u, e, s, _ = self.mostrato()
        uscita, _, stato, _ = nativa(["studio", "diagnosi", "tallix", "uscita.txt"],
                                     {"uscita.txt": trascrizione})
        self.assertEqual((u.encode(), s), (uscita, str(stato)))
        self.assertTrue(e.startswith("studio: uscita.txt: diagnosi in corso, "), e)
        self.assertEqual(self.js("return document.getElementById('progresso').textContent"), "")
        self.assertTrue(self.js("return document.getElementById('ferma').hidden"))

    def test_ferma(self):
        """A diagnosis of minutes, of 2147483646 terms for each choice, stopped from its Stop
        button once its progress shows: the page answers meanwhile; its worker answers no more,
        and its answer is never shown."""
        self.diagnosi_di_tallix(2147483647)
        self.lingua_cambiata()
        self.premi("#ferma")
        fermata = self.js("return performance.now()")
        self.assertEqual(self.js("return document.getElementById('uscita').dataset.stato"),
                         "fermata")
        self.assertRegex(self.js("return document.getElementById('progresso').textContent"),
                         r"[0-9]\.[0-9] s$")
        # A switch of language rewrites the time it was stopped after.
        for scritta in [r"^interrotta dopo [0-9]+,[0-9] s$", r"^stopped after [0-9]+\.[0-9] s$"]:
            self.premi("#lingua")
            self.assertRegex(self.js("return document.getElementById('progresso').textContent"),
                             scritta)
        time.sleep(3)
        self.assertEqual(self.mostrato()[0], "")
        self.assertEqual(self.js("return document.getElementById('uscita').dataset.stato"),
                         "fermata")
        # Its progress lines come each second: one after the stop would be a worker still running.
        ultima = self.js("return Math.max(...window.lavoratori.map((l) => l.ultima || 0))")
        self.assertLess(ultima, fermata + 200)

    def test_tempi(self):
        """The lesson's five costliest runs, natively (the best of three) and in the page (the best
        of two, each worker compiling its module anew), their bytes the same; the ratios printed."""
        def nativo(parole):
            inizio = time.perf_counter()
            nativa(parole)
            return time.perf_counter() - inizio
        tempi = sorted(((min(nativo(p) for _ in range(3)), p) for p in della_lezione()),
                       reverse=True)[:5]
        for secondi, parole in tempi:
            comando = " ".join(parole)
            with self.subTest(comando=comando):
                pagina = min(self.confronta(comando) for _ in range(2))
                print(f"{comando}: native {secondi:.3f} s, page {pagina:.3f} s, "
                      f"{pagina / secondi:.1f} times", file=sys.stderr)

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
