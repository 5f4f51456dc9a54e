// The worker of one run: the page makes it from this function's text and a program's module (a
// page opened from the file system may start no worker from a file), sends it the program's words
// and the files to put beside it, and ends it to stop a run. It answers once, with the bytes of
// standard output and standard error, the exit status, and drelvo.txt where the run wrote one.
function lavoratore() {
  self.onmessage = function (messaggio) {
    const { programma, argomenti, file } = messaggio.data;
    const uscita = [];
    const errori = [];
    let stato = null;
    const byte = (dove) => (c) => {
      if (c !== null) dove.push(c < 0 ? c + 256 : c);
    };
    self[programma]({
      // Each byte as the program writes it, as a terminal would take it: print would cut lines.
      preRun: [
        (m) => {
          m.FS.init(() => null, byte(uscita), byte(errori));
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
          errori.push(...new TextEncoder().encode(String(e) + "\n"));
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
        uscita: new Uint8Array(uscita),
        errori: new Uint8Array(errori),
        stato,
        drelvo,
      });
    });
  };
}
