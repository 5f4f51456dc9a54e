// The worker of one run: the page makes it from this function's text and a program's module (a
// page opened from the file system may start no worker from a file), sends it the program's words
// and the files to put beside it, and ends it to stop a run. It answers once, with the bytes of
// standard output and standard error, the exit status, and drelvo.txt where the run wrote one;
// meanwhile each line of standard error as it is written, where a long run tells its progress.
function lavoratore() {
  self.onmessage = function (messaggio) {
    const { programma, argomenti, file } = messaggio.data;
    // A stream's bytes in blocks, as the longest table runs to tens of megabytes.
    const flusso = () => ({ blocchi: [], blocco: new Uint8Array(1 << 16), n: 0 });
    const uscita = flusso();
    const errori = flusso();
    let stato = null;
    let riga = [];
    const progresso = (c) => {
      if (c === 10) {
        self.postMessage({ progresso: new TextDecoder().decode(new Uint8Array(riga)) });
        riga = [];
      } else if (c !== null) riga.push(c);
    };
    const byte = (f) => (c) => {
      if (c === null) return;
      if (f.n === f.blocco.length) {
        f.blocchi.push(f.blocco);
        f.blocco = new Uint8Array(f.blocco.length);
        f.n = 0;
      }
      f.blocco[f.n++] = c;
    };
    const tutto = (f) => new Blob([...f.blocchi, f.blocco.subarray(0, f.n)]);
    self[programma]({
      // Each byte as the program writes it, as a terminal would take it: print would cut lines.
      preRun: [
        (m) => {
          const errore = byte(errori);
          m.FS.init(() => null, byte(uscita), (c) => {
            errore(c);
            progresso(c);
          });
          for (const nome of Object.keys(file)) m.FS.writeFile(nome, file[nome]);
        },
      ],
      onExit: (s) => {
        stato = s;
      },
    }).then((m) => {
      try {
        const r = m.callMain(argomenti);
        if (stato === null) stato = r;
      } catch (e) {
        if (stato === null) {
          for (const c of new TextEncoder().encode(String(e) + "\n")) byte(errori)(c);
          stato = -1;
        }
      }
      let drelvo = null;
      try {
        drelvo = m.FS.readFile("drelvo.txt");
      } catch (e) {
        drelvo = null;
      }
      self.postMessage({
        uscita: tutto(uscita),
        errori: tutto(errori),
        stato,
        drelvo,
      });
    });
  };
}
