// The form keeps the window's proportions and is scaled to fit the page, except on a
// narrow portrait screen, where style.css lays the controls out in a column instead.
const FORM_WIDTH = 491;
const FORM_HEIGHT = 235;
const PHONE = matchMedia('(orientation: portrait) and (max-width: 600px)');

export function fitFormToPage() {
  const fit = () => {
    const scale = PHONE.matches
      ? 1
      : Math.min(innerWidth / FORM_WIDTH, innerHeight / FORM_HEIGHT);
    document.documentElement.style.setProperty('--scale', String(scale));
  };
  fit();
  addEventListener('resize', fit);
}
