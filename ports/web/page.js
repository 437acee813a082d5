// What the game needs of its page before it starts.
//
// The player's own files (the high scores, their replays, the settings) live
// in the browser's local storage between visits. They are put back before the
// game starts and kept again after each save, whole: a save is one setItem,
// never half a file. Where the browser blocks the storage (the page has said
// so) they last as long as the page.
var TinselStorage = {
  prefix: "tinsel:",
  blocked: typeof TinselStorageAvailable !== "undefined" && !TinselStorageAvailable,
  encode(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  },
  decode(text) {
    const raw = atob(text);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  },
  restore() {
    if (this.blocked) return;
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (!key.startsWith(this.prefix)) continue;
      const path = key.slice(this.prefix.length);
      try {
        FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
        FS.writeFile(path, this.decode(localStorage.getItem(key)));
      } catch (error) {
        console.error(`tinsel: ${path} could not be restored: ${error}`);
      }
    }
  },
  keep(path) {
    if (this.blocked) return true;
    try {
      localStorage.setItem(this.prefix + path, this.encode(FS.readFile(path)));
      return true;
    } catch (error) {
      console.error(`tinsel: ${path} could not be kept: ${error}`);
      return false;
    }
  },
  // A file the game removed (a replay whose entry left the table).
  forget(path) {
    if (this.blocked) return;
    localStorage.removeItem(this.prefix + path);
  },
};
Module.preRun = Module.preRun || [];
Module.preRun.push(() => TinselStorage.restore());
// The game is a window on the page, which takes it full screen itself (F11 or
// its button); the picture fills the page by the desktop's rules.
Module.preRun.push(() => { ENV.TINSEL_WINDOWED = "1"; });
