// The save cipher's JavaScript side, linked into the program with
// --js-library: AES-128-CBC without padding from the bundled AES (aes-cbc.js,
// put in front of the program unchanged with --extern-pre-js, since the
// toolchain's JS optimiser does not read its modern syntax; it defines
// globalThis.tmAesCbc), random bytes from crypto.getRandomValues (in the page
// and in node alike).
mergeInto(LibraryManager.library, {
  tm_cipher_random: function (out, n) {
    try {
      var c = globalThis.crypto;
      if (!c || !c.getRandomValues) return 0;
      // getRandomValues fills at most 65536 bytes a call.
      for (var at = 0; at < n; at += 65536) {
        var part = new Uint8Array(Math.min(65536, n - at));
        c.getRandomValues(part);
        HEAPU8.set(part, out + at);
      }
      return 1;
    } catch (e) {
      return 0;
    }
  },
  tm_cipher_aes128_cbc: function (encrypt, key, iv, input, output, len) {
    var k = HEAPU8.slice(key, key + 16);
    var v = HEAPU8.slice(iv, iv + 16);
    var data = HEAPU8.slice(input, input + len);
    try {
      var c = globalThis.tmAesCbc(k, v, { disablePadding: true });
      var r = encrypt ? c.encrypt(data) : c.decrypt(data);
      if (r.length !== len) return 0;
      HEAPU8.set(r, output);
      r.fill(0);
      return 1;
    } catch (e) {
      return 0;
    } finally {
      k.fill(0);
      data.fill(0);
    }
  },
});
