// Presses made while the page is still loading its game: the first screen is painted
// before any of it has arrived, so its buttons and keys can be pressed from the first
// moment. Each click on a control and each key is held, kept from whatever else listens,
// and played again, in order, once the page is ready for it.

// Starts holding; release() stops and plays what was held on the controls of that name,
// as they stand then (the page may have replaced its first screen meanwhile).
export function holdPresses() {
  const held = [];
  const hold = (event) => {
    if (event.type === 'click') {
      const control = event.target.closest?.('button[id]');
      if (!control) return;
      held.push({ click: control.id });
    } else {
      held.push({ key: event.key, code: event.code, on: event.target.id ?? '',
                  ctrlKey: event.ctrlKey, altKey: event.altKey, shiftKey: event.shiftKey,
                  metaKey: event.metaKey });
    }
    // Whatever the browser does of its own (a focus move, a key's click) still happens.
    event.stopImmediatePropagation();
  };
  addEventListener('click', hold, true);
  addEventListener('keydown', hold, true);
  return {
    release() {
      removeEventListener('click', hold, true);
      removeEventListener('keydown', hold, true);
      for (const { click, on, ...key } of held.splice(0)) {
        if (click !== undefined) {
          document.getElementById(click)?.click();
        } else {
          const target = (on && document.getElementById(on)) || document.body;
          target.dispatchEvent(new KeyboardEvent('keydown', { ...key, bubbles: true,
                                                               cancelable: true }));
        }
      }
    },
  };
}
