// The form keeps the window's proportions and is scaled to fit the page. On a narrow
// portrait screen style.css lays the controls out in a column and ignores the scale.
export function fitFormToPage() {
  const form = document.getElementById('Form1');
  const fit = () => {
    // offsetWidth and offsetHeight are the form's own size, untouched by the scale.
    const scale = Math.min(innerWidth / form.offsetWidth, innerHeight / form.offsetHeight);
    document.documentElement.style.setProperty('--scale', String(scale));
  };
  fit();
  addEventListener('resize', fit);
}
