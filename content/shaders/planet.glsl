// The planet: smooth, with soft wavy bands, a night side in the shade colour and a bright rim of air. Its
// sun is its own, so that each theme can place the day side. The model is a disc of radius one that faces
// the camera, unturned, so that it stays round anywhere in a wide view; the ball is worked out here, and
// _Tilt leans its bands, in degrees.
uniform vec4 _BaseColor;     // = 0.9 0.55 0.45 1
uniform vec4 _BandColor;     // = 0.75 0.35 0.45 1
uniform vec4 _ShadeColor;    // = 0.2 0.12 0.3 1
uniform vec4 _RimColor;      // = 1 0.85 0.75 1
uniform vec4 _SunDirection;  // = 0.6 -0.35 0.7 0
uniform float _Bands;        // = 4
uniform float _Tilt;         // = -18

void main() {
    vec2 onDisc = vLocal.xy;
    vec3 normal = vec3(onDisc, -sqrt(max(1.0 - dot(onDisc, onDisc), 0.0)));
    float turn = radians(-_Tilt);
    vec3 local = vec3(cos(turn) * onDisc.x - sin(turn) * onDisc.y, sin(turn) * onDisc.x + cos(turn) * onDisc.y, normal.z);
    float wave = sin(local.x * 2.3 + local.z * 1.7) * 0.35 + sin(local.x * 5.1 - local.z * 3.7) * 0.08;
    float band = 0.5 + 0.5 * sin((local.y + wave * 0.4) * _Bands * 3.14159);
    vec3 paint = mix(_BaseColor.rgb, _BandColor.rgb, smoothstep(0.25, 0.75, band) * 0.8);

    float lit = dot(normal, -normalize(_SunDirection.xyz));
    float day = smoothstep(-0.3, 0.55, lit);
    vec3 color = mix(_ShadeColor.rgb, paint, day);
    float edge = 1.0 + normal.z;
    color = mix(color, _RimColor.rgb, pow(edge, 2.5) * (0.25 + 0.75 * day));
    fragColor = vec4(color + Dither(), 1.0);
}
