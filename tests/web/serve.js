// A small static file server for build/web/: the browser tests start one on a
// free port of the loopback; `scripts/web.sh --serve` starts one for phones on
// the same network.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const os = require('os');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// Serves `root` on `host`:`port` (0 picks a free port); resolves to the server.
function serve(root, host, port) {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let file = path.normalize(path.join(base, decodeURIComponent(url.pathname)));
    if (file !== base && !file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    if (file === base || url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

// This machine's own addresses on its networks, for a phone to reach it.
function networkAddresses() {
  const found = [];
  for (const list of Object.values(os.networkInterfaces()))
    for (const a of list || [])
      if (a.family === 'IPv4' && !a.internal) found.push(a.address);
  return found;
}

module.exports = { serve };

if (require.main === module) {
  const root = process.argv[2] || 'build/web';
  const port = Number(process.argv[3] || 8080);
  serve(root, '0.0.0.0', port).then(() => {
    console.log(`Serving ${root} on port ${port}:`);
    console.log(`  this machine:   http://localhost:${port}/`);
    for (const address of networkAddresses())
      console.log(`  on the network: http://${address}:${port}/`);
    console.log('Stop with Ctrl+C.');
  }, (error) => {
    console.error(`cannot serve on port ${port}: ${error.message}`);
    process.exit(1);
  });
}
