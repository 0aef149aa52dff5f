// Stands in front of every fragment shader. A shader's uniforms are its material's properties, and a
// comment such as "// = 1 1 1 1" after one gives its default. Textures hold, and shaders write, colour that
// is already multiplied by alpha.
in vec3 vWorld;
in vec3 vLocal;
in vec3 vNormal;  // Smooth, and not of unit length.
in vec2 vUv;      // In a sky, the place on the screen.
in vec4 vColor;

out vec4 fragColor;

vec2 ScreenUv() { return gl_FragCoord.xy / uScreenAndTime.xy; }
vec3 ToEye() { return normalize(uEye.xyz - vWorld); }
vec3 FacetNormal() { return normalize(cross(dFdy(vWorld), dFdx(vWorld))); }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 Fogged(vec3 color) {
    float depth = distance(uEye.xyz, vWorld) * uFog.a;
    return mix(uFog.rgb, color, exp(-depth * depth));
}

// Added to a slow gradient, this hides its bands.
float Dither() { return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0; }
